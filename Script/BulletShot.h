#pragma once

#include <string>

#include "Engine/Core/Component.h"

// A bullet: what it takes from a target it touches, its sound and its lifetime. The target's
// hit handling removes a bullet that touches it; one that touches nothing goes when its
// lifetime ends.
class BulletShot : public zk::Component {
    ZK_COMPONENT(BulletShot)
public:
    // Hit points taken from the target touched.
    int damage = 1;
    // Played once where the bullet is made; none when empty.
    std::string bulletSound;
    // Seconds of game time before the bullet goes.
    float shotDuration = 0.4f;

    void VisitFields(zk::FieldVisitor& v) override;
    void Start() override;
};
