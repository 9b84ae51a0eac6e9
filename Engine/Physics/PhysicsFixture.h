#pragma once

#include <box2d/box2d.h>

#include <cstdint>

#include "Engine/Physics/Box2DShape.h"
#include "Engine/Physics/ColliderShape.h"

namespace zk {

class Collider2D;
class PhysicsBody;

// One enabled collider of a body: its geometry placed where the body stands, and its bounds.
// The serial names it in contact pairs and is never given again, so a collider switched off
// and on is a new fixture, whose overlaps begin anew.
class PhysicsFixture {
public:
    PhysicsFixture(const PhysicsBody& body, Collider2D& collider, const ColliderShape& shape,
                   std::uint64_t serial, const b2Transform& pose);
    PhysicsFixture(const PhysicsFixture&) = delete;
    PhysicsFixture& operator=(const PhysicsFixture&) = delete;

    const PhysicsBody& body() const { return *body_; }
    Collider2D& collider() const { return *collider_; }
    std::uint64_t serial() const { return serial_; }
    bool sensor() const { return shape_.sensor; }
    int layer() const;
    // The tight bounds at the last placing (a box's include Box2D's polygon skin).
    const b2AABB& bounds() const { return bounds_; }
    // The slot in the standing fixtures' tree, b2_nullNode while it is not there.
    int proxy() const { return proxy_; }
    void setProxy(int proxy) { proxy_ = proxy; }

    // False if the collider's geometry was already this.
    bool Reshape(const ColliderShape& shape);
    void Place(const b2Transform& pose);
    // Box2D's exact test of the shapes as placed, the one its trigger contacts used.
    bool Overlaps(const PhysicsFixture& other) const;
    bool Contains(b2Vec2 point) const;
    // From the shape as placed (its skin included) to a point outside it.
    float DistanceTo(b2Vec2 point) const;

private:
    const PhysicsBody* body_;
    Collider2D* collider_;
    std::uint64_t serial_;
    ColliderShape shape_;
    Box2DShape geometry_;
    b2Transform pose_;
    b2AABB bounds_;
    int proxy_ = b2_nullNode;
};

}  // namespace zk
