#pragma once

#include "Engine/Core/Vec3.h"

namespace zk {

// The geometry a collider hands to its body, already scaled by the object's world scale and
// expressed in the body's frame. Bodies compare it step by step to notice a changed collider.
struct ColliderShape {
    enum class Kind { Circle, Box };

    Kind kind = Kind::Circle;
    Vec2 center;
    // A circle's radius is halfSize.x.
    Vec2 halfSize;
    bool sensor = false;

    bool operator==(const ColliderShape& o) const {
        return kind == o.kind && center.x == o.center.x && center.y == o.center.y &&
               halfSize.x == o.halfSize.x && halfSize.y == o.halfSize.y && sensor == o.sensor;
    }
};

}  // namespace zk
