#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectRef.h"
#include "Engine/Core/Vec3.h"

// Makes the launcher's bullets: each flies in a straight line at `speed`, in the plane z = 0,
// and 2D physics moves it from then on.
class LaunchBullet : public zk::Component {
    ZK_COMPONENT(LaunchBullet)
public:
    // Each copy carries a BulletShot, a Rigidbody2D and a 2D collider.
    zk::ObjectRef bulletPrefab;
    // World units per second, whatever the distance to the pressed point.
    float speed = 20.0f;

    void VisitFields(zk::FieldVisitor& v) override;

    // One bullet from `fromPos` towards `targetPos` (only x and y count). A target on the
    // launcher itself gives a bullet that stays where it was made.
    void Attack(zk::Vec3 targetPos, zk::Vec3 fromPos);

    // The unit direction in the plane from one point to another; none for points closer than
    // 0.00001.
    static zk::Vec2 Direction(zk::Vec3 targetPos, zk::Vec3 fromPos);
};
