/*
 * Builds, combines and applies rotations; Rotate and Inverse rely on unit length, which Normalized
 * restores.
 */
#include "Engine/Core/Quat.h"

#include <cmath>
#include <numbers>

namespace zk {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const Vec3 u = axis.Normalized();
    if (u.SqrMagnitude() == 0.0f) return Identity();
    // Half the angle in radians: 90 degrees gives pi / 4, so w and the sine are both about 0.707.
    const float half = degrees * std::numbers::pi_v<float> / 360.0f;
    const float s = std::sin(half);
    return {std::cos(half), u.x * s, u.y * s, u.z * s};
}

Quat Quat::Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) *
           AngleAxis(degrees.z, {0, 0, 1});
}

// The right-hand rotation is applied first, which gives Euler its order.
Quat Quat::operator*(const Quat& o) const {
    return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
}

Vec3 Quat::Rotate(Vec3 v) const {
    const Vec3 q{x, y, z};
    // Gives the same result as q * v * q^-1 with two cross products instead of two full products.
    const Vec3 t = Cross(q, v) * 2.0f;
    return v + t * w + Cross(q, t);
}

Quat Quat::Normalized() const {
    const float m = std::sqrt(w * w + x * x + y * y + z * z);
    return m > 0.0f ? Quat{w / m, x / m, y / m, z / m} : Identity();
}

}  // namespace zk
