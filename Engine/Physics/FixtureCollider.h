#pragma once

#include <box2d/box2d.h>

#include "Engine/Physics/Collider2D.h"

namespace zk {

// Every fixture is made for one collider, which its user data points to.
inline Collider2D& FixtureCollider(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

}  // namespace zk
