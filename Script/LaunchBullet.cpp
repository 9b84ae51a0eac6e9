/*
 * Copies the bullet prefab at the launcher and sets its velocity once. The direction is reduced to
 * unit length first, so the distance to the target does not change the speed.
 */
#include "Script/LaunchBullet.h"

#include <cmath>

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Script/PlacedCopy.h"
#include "Script/RequiredComponent.h"

ZK_REGISTER_COMPONENT(LaunchBullet);

void LaunchBullet::VisitFields(zk::FieldVisitor& v) {
    v.Field("bulletPrefab", bulletPrefab);
    v.Field("speed", speed);
}

void LaunchBullet::Attack(zk::Vec3 targetPos, zk::Vec3 fromPos) {
    const zk::GameObject& original = *bulletPrefab;
    // The copy keeps the prefab's own rotation; it is not turned towards the target.
    zk::GameObject& bullet =
        PlacedCopy::Make(original, {fromPos.x, fromPos.y, 0.0f}, original.transform().rotation());
    const zk::Vec2 direction = Direction(targetPos, fromPos);
    RequiredComponent<zk::Rigidbody2D>(bullet).setVelocity(
        {direction.x * speed, direction.y * speed});
}

zk::Vec2 LaunchBullet::Direction(zk::Vec3 targetPos, zk::Vec3 fromPos) {
    constexpr float kSamePlace = 0.00001f;
    const float dx = targetPos.x - fromPos.x;
    const float dy = targetPos.y - fromPos.y;
    const float length = std::hypot(dx, dy);
    // Guards the division below against a zero length. Otherwise offsets 3 and 4 have length 5 and
    // give (0.6, 0.8), which at speed 20 is a velocity of (12, 16).
    if (length <= kSamePlace) return {};
    return {dx / length, dy / length};
}
