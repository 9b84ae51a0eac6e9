#pragma once

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ProjectSettings.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Script/BulletDamage.h"
#include "Script/BulletShot.h"
#include "Script/LaunchBullet.h"
#include "Tests/BattleFixture.h"

// The test battle with touches as a person makes them, bullets and targets. Still.txt keeps one
// enemy standing in the top-left corner, out of the way, so that play runs.
class CombatFixture : public BattleFixture {
protected:
    static constexpr const char* kStill = "Still.txt";

    static zk::Vec2 ScreenPoint(zk::Vec3 world) {
        const zk::Vec3 screen = zk::Camera::main().WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // The finger (0 is the mouse) goes down at the world point; it is seen as a new touch in the
    // next frame.
    static void Press(zk::Vec3 world, int finger = 0) {
        zk::Input::PointerDown(finger, ScreenPoint(world));
    }
    static void Release(zk::Vec3 world, int finger = 0) {
        zk::Input::PointerUp(finger, ScreenPoint(world));
    }
    // A press released at once: the press shows in the next frame, the release in the one after.
    void Tap(zk::Vec3 world) {
        Press(world);
        Release(world);
        Frame();
        Frame();
    }

    static std::vector<zk::GameObject*> Named(const std::string& name) {
        std::vector<zk::GameObject*> found;
        for (zk::GameObject* object : zk::World::Current().liveObjects()) {
            if (object->name() == name && !object->pendingDestroy()) found.push_back(object);
        }
        return found;
    }
    static std::vector<zk::GameObject*> Bullets() { return Named("Bullet"); }

    // A still target of its own on the targets' layer, with a sprite for each count of hit points
    // left ("hp1" for 1 and for 7 or more).
    zk::GameObject& MakeTarget(const std::string& tag, int hp, zk::Vec3 at,
                               zk::Transform* parent = nullptr) {
        zk::GameObject& target = engine.world().CreateObject("Target", parent);
        target.setTag(tag);
        target.setLayer(*zk::ProjectSettings::Get().PhysicsLayer("Target"));
        target.transform().setPosition(at);
        target.AddComponent<zk::SpriteRenderer>().sprite = "intact";
        target.AddComponent<zk::CircleCollider2D>().isTrigger = true;
        auto& damage = target.AddComponent<BulletDamage>();
        damage.hp = hp;
        damage.enemySprite = "hp1";
        damage.enemySprite2 = "hp2";
        damage.enemySprite3 = "hp3";
        damage.enemySprite4 = "hp4";
        damage.enemySprite5 = "hp5";
        damage.enemySprite6 = "hp6";
        return target;
    }
    static BulletDamage& DamageOf(const zk::GameObject& target) {
        return *target.GetComponent<BulletDamage>();
    }
    static std::string SpriteOf(const zk::GameObject& target) {
        return target.GetComponent<zk::SpriteRenderer>()->sprite;
    }

    // A bullet of the scene's kind standing on the point: it touches whatever is there in the
    // next physics step. It makes no sound of its own, so that the target's sounds can be
    // counted.
    zk::GameObject& StillBullet(zk::Vec3 at, int damage = 1) {
        zk::GameObject& bullet = zk::Instantiate(*launchBullet().bulletPrefab);
        bullet.transform().setPosition(at);
        auto& shot = *bullet.GetComponent<BulletShot>();
        shot.damage = damage;
        shot.bulletSound.clear();
        return bullet;
    }
    // One bullet on the target, and frames until the physics has stepped.
    void Hit(const zk::GameObject& target, int damage = 1) {
        StillBullet(target.transform().position(), damage);
        Advance(0.05f);
    }

    LaunchBullet& launchBullet() const {
        return *zk::GameObject::FindWithTag("Player")->GetComponent<LaunchBullet>();
    }
    static constexpr zk::Vec3 kLauncher{0, -4, 0};
};
