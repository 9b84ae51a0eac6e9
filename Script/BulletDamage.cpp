#include "Script/BulletDamage.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Script/BulletShot.h"
#include "Script/HelperEffect.h"
#include "Script/HelperGeneral.h"
#include "Script/OrbitController.h"
#include "Script/PlacedCopy.h"
#include "Script/RequiredComponent.h"
#include "Script/Tags.h"

ZK_REGISTER_COMPONENT(BulletDamage);

namespace {

constexpr float kHitFlashSeconds = 0.01f;
const zk::Vec3 kHitFlashOffset{0.3f, 0.3f, 0.0f};

}  // namespace

void BulletDamage::VisitFields(zk::FieldVisitor& v) {
    v.Field("objectAfterEffect", objectAfterEffect);
    v.Field("specialEffectFinal", specialEffectFinal);
    v.Field("explodeSoundFinal", explodeSoundFinal);
    v.Field("specialEffect", specialEffect);
    v.Field("explodeSound", explodeSound);
    v.Field("hp", hp);
    v.Field("enemySprite", enemySprite);
    v.Field("enemySprite2", enemySprite2);
    v.Field("enemySprite3", enemySprite3);
    v.Field("enemySprite4", enemySprite4);
    v.Field("enemySprite5", enemySprite5);
    v.Field("enemySprite6", enemySprite6);
    v.Field("isEnemy", isEnemy);
}

void BulletDamage::Start() { FindBattle(); }

// The engine delivers no contact with an object already removed in this frame, so a bullet
// spends itself on one target, and a target shot down is not shot down a second time (which
// would leave the live-enemy count below zero and the wave without an end). A bullet fired
// before the last kill may meet a friend on its flight home: the level is won by then, and the
// friend is only shown hit.
void BulletDamage::OnTriggerEnter2D(zk::Collider2D& other) {
    zk::GameObject& bullet = other.gameObject();
    const BulletShot* shot = bullet.GetComponent<BulletShot>();
    if (!shot) return;
    const int damage = shot->damage;
    zk::Destroy(bullet);
    Damage(damage);
    if (!isEnemy && !Battle().LevelWon()) FriendShot();
}

void BulletDamage::Damage(int damageCount) {
    hp -= damageCount;
    if (hp > 0) {
        SurviveHit();
    } else {
        Destroyed();
    }
}

void BulletDamage::SurviveHit() {
    if (AfterObjectIsHitFlash()) FlashHit();
    const std::string& sprite = SpriteFor(hp);
    PlayEffect(specialEffect);
    PlaySound(explodeSound);
    RequiredComponent<zk::SpriteRenderer>(gameObject()).sprite = sprite;
}

// The removal takes effect at the end of the frame, so the steps after it still see the
// target, its tag and its parent.
void BulletDamage::Destroyed() {
    const std::string tag = gameObject().tag();
    Battle().UfoShotDown(gameObject());
    PlayEffect(specialEffectFinal);
    PlaySound(explodeSoundFinal);
    Remove(tag);
    if (objectAfterEffect && !AfterObjectIsHitFlash()) LeaveAfterObject();
}

// The friend rule holds whether or not the friend survived the hit. A friend that survives
// still bursts into its final effect, so the player sees which friend was shot.
void BulletDamage::FriendShot() {
    PlaySound(explodeSound);
    if (hp > 0) PlayEffect(specialEffectFinal);
    Battle().FriendShot();
}

// The flash is removed by the effect spawner, so that it goes even when the target goes first.
void BulletDamage::FlashHit() const {
    zk::GameObject& flash =
        PlacedCopy::Make(*objectAfterEffect, transform().position() + kHitFlashOffset);
    HelperGeneral::showAndDestroy(&flash, kHitFlashSeconds).StartOn(HelperEffect::Instance());
}

// Boss attack objects are never removed by hits: they go with their boss. A trap inside a
// trapped-friend holder takes its holder with it.
void BulletDamage::Remove(const std::string& tag) {
    if (tag == Tags::BossAttack || tag == Tags::BossPowerAttack) return;
    zk::Destroy(gameObject());
    if (tag == Tags::EnemyTrapFriend && Tags::ParentTagged(gameObject(), Tags::EnemyTrapFriend))
        zk::Destroy(transform().parent()->gameObject());
}

// What is left behind lives by its own components; it stands in the battle's plane.
void BulletDamage::LeaveAfterObject() const {
    const zk::Vec3 at = transform().position();
    PlacedCopy::Make(*objectAfterEffect, {at.x, at.y, 0.0f});
}

void BulletDamage::PlayEffect(const zk::ObjectRef& effect) const {
    if (effect) HelperEffect::Instance().Explosion(*effect, transform().position());
}

void BulletDamage::PlaySound(const std::string& clip) const {
    if (!clip.empty()) zk::AudioSource::PlayClipAtPoint(clip, transform().position());
}

const std::string& BulletDamage::SpriteFor(int hitPointsLeft) const {
    switch (hitPointsLeft) {
        case 2:
            return enemySprite2;
        case 3:
            return enemySprite3;
        case 4:
            return enemySprite4;
        case 5:
            return enemySprite5;
        case 6:
            return enemySprite6;
        default:
            return enemySprite;
    }
}

bool BulletDamage::AfterObjectIsHitFlash() const {
    return objectAfterEffect && objectAfterEffect->CompareTag(Tags::HitEffect);
}

void BulletDamage::FindBattle() {
    orbitManager = zk::GameObject::FindWithTag(Tags::GameController);
}

// A target can be hit in the physics step before its own first frame; it then finds the
// battle at that moment.
OrbitController& BulletDamage::Battle() {
    if (!orbitManager) FindBattle();
    return RequiredComponent<OrbitController>(*orbitManager);
}
