#pragma once

#include "Engine/Core/Vec3.h"

namespace zk {

// Unit quaternion for orientations; angles are in degrees at the interface, as scene files
// and components speak them.
struct Quat {
    float w = 1.0f;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static Quat Identity() { return {}; }
    static Quat AngleAxis(float degrees, Vec3 axis);
    // Applied z first, then x, then y, matching the scene editor's convention.
    static Quat Euler(Vec3 degrees);

    Quat operator*(const Quat& o) const;
    Vec3 operator*(Vec3 v) const { return Rotate(v); }
    Vec3 Rotate(Vec3 v) const;
    Quat Inverse() const { return {w, -x, -y, -z}; }
    Quat Normalized() const;
    bool operator==(const Quat&) const = default;
};

}  // namespace zk
