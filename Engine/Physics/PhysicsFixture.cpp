/*
 * Keeps one collider's shape placed in the world and answers exact overlap, containment and
 * distance questions about it. Reshape changes the geometry alone, while Place sets the pose and
 * computes the bounds from both, so a reshaped fixture must be placed again before its bounds are
 * right.
 */
#include "Engine/Physics/PhysicsFixture.h"

#include <box2d/b2_distance.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider2D.h"

namespace zk {

PhysicsFixture::PhysicsFixture(const PhysicsBody& body, Collider2D& collider,
                               const ColliderShape& shape, std::uint64_t serial,
                               const b2Transform& pose)
    : body_(&body), collider_(&collider), serial_(serial), shape_(shape), geometry_(shape) {
    Place(pose);
}

int PhysicsFixture::layer() const { return collider_->gameObject().layer(); }

bool PhysicsFixture::Reshape(const ColliderShape& shape) {
    if (shape == shape_) return false;
    shape_ = shape;
    geometry_.Reshape(shape);
    return true;
}

void PhysicsFixture::Place(const b2Transform& pose) {
    pose_ = pose;
    geometry_.shape().ComputeAABB(&bounds_, pose_, 0);
}

bool PhysicsFixture::Overlaps(const PhysicsFixture& other) const {
    return b2TestOverlap(&geometry_.shape(), 0, &other.geometry_.shape(), 0, pose_, other.pose_);
}

bool PhysicsFixture::Contains(b2Vec2 point) const {
    return geometry_.shape().TestPoint(pose_, point);
}

float PhysicsFixture::DistanceTo(b2Vec2 point) const {
    // The point is a single vertex without radius, already in world coordinates, hence the
    // identity transform. Using radii takes off the shape's own: a circle of radius 0.5 centred 2
    // units away gives 1.5.
    b2DistanceInput input;
    input.proxyA.Set(&geometry_.shape(), 0);
    input.proxyB.Set(&point, 1, 0.0f);
    input.transformA = pose_;
    input.transformB.SetIdentity();
    input.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance;
}

}  // namespace zk
