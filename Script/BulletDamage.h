#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectRef.h"

class OrbitController;

// Hit handling of everything a bullet can hit: enemies, bosses, time-bonus UFOs, traps,
// friends and the bosses' attack objects. It takes the bullet's damage from the hit points,
// shows the look for the hit points left, plays effects and sounds and, when the hit points
// are used up, reports the target shot down to the battle and removes it. Hitting a target
// that is not an enemy (a friend) is reported to the battle as a shot friend, which ends the
// level in a game over, unless the level is already won.
class BulletDamage : public zk::Component {
    ZK_COMPONENT(BulletDamage)
public:
    // Tagged "HitEffect", flashed on every survived hit; otherwise left where the target was
    // destroyed.
    zk::ObjectRef objectAfterEffect;
    // Particle effect templates and sound clips; each is optional.
    zk::ObjectRef specialEffectFinal;
    std::string explodeSoundFinal;
    zk::ObjectRef specialEffect;
    std::string explodeSound;
    // May go below zero: boss attack objects keep taking bullets once it is used up.
    int hp = 1;
    // The look for 1 (and for 7 or more), 2, 3, 4, 5 and 6 hit points left.
    std::string enemySprite;
    std::string enemySprite2;
    std::string enemySprite3;
    std::string enemySprite4;
    std::string enemySprite5;
    std::string enemySprite6;
    // False for a target that must not be shot.
    bool isEnemy = true;

    void VisitFields(zk::FieldVisitor& v) override;
    void Start() override;
    void OnTriggerEnter2D(zk::Collider2D& other) override;

    // Takes the hit points and carries out what follows from them.
    void Damage(int damageCount);

private:
    void SurviveHit();
    void Destroyed();
    void FriendShot();
    void FlashHit() const;
    void Remove(const std::string& tag);
    void LeaveAfterObject() const;
    void PlayEffect(const zk::ObjectRef& effect) const;
    void PlaySound(const std::string& clip) const;
    const std::string& SpriteFor(int hitPointsLeft) const;
    bool AfterObjectIsHitFlash() const;

    void FindBattle();
    OrbitController& Battle();

    zk::ObjectRef orbitManager;
};
