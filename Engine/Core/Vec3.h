/*
 * Small float vectors with the arithmetic that Transform builds on. Operations return new values,
 * apart from the compound assignments, and the free functions combine two vectors component by
 * component or into one number.
 */
#pragma once

#include <cmath>

namespace zk {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    // Exact comparison of the components; SamePoint is the one with a tolerance.
    constexpr bool operator==(const Vec3&) const = default;

    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vec3 Normalized() const {
        const float m = Magnitude();
        // A zero vector has no direction and comes back as zero instead of dividing by 0.
        return m > 0.0f ? *this / m : Vec3{};
    }
};

constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order matters: x cross y is +z, y cross x is -z.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Magnitude(); }

// Positions closer than this (squared) count as the same point, which keeps flights that
// interpolate towards a target from stalling a hair's breadth short of it.
inline constexpr float kSamePointSqrDistance = 1e-10f;
// Comparing squares saves the root; the limit equals a distance of about 0.00001.
inline bool SamePoint(Vec3 a, Vec3 b) { return (a - b).SqrMagnitude() < kSamePointSqrDistance; }

// t is not clamped: from 0 to 10, t = 1.5 gives 15.
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

}  // namespace zk
