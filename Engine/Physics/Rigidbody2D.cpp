/*
 * Registers with the physics world while enabled and moves its object's transform by its velocity.
 * Integrate touches the transform only; the physics body picks up the new position in the sync
 * that follows.
 */
#include "Engine/Physics/Rigidbody2D.h"

#include <cmath>
#include <stdexcept>

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace zk {

ZK_REGISTER_COMPONENT(Rigidbody2D);

void Rigidbody2D::VisitFields(FieldVisitor& v) {
    v.Field("bodyType", bodyType);
    v.Field("gravityScale", gravityScale);
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Current().Attach(*this); }

void Rigidbody2D::OnDisable() { PhysicsWorld::Current().Detach(*this); }

void Rigidbody2D::setVelocity(Vec2 velocity) {
    // A non-finite velocity would carry the body to a non-finite place.
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y)) {
        throw std::invalid_argument("a velocity must be finite");
    }
    velocity_ = velocity;
}

void Rigidbody2D::Integrate(float dt) {
    if (bodyType == RigidbodyType2D::Static) return;
    // With gravityScale 1 and dt 0.02, a body at rest gains -0.1962 here and moves by -0.003924 in
    // the same step.
    if (bodyType == RigidbodyType2D::Dynamic) velocity_.y += kGravity * gravityScale * dt;
    // Tested after gravity, so a resting body that gravity pulls still starts to fall.
    if (velocity_.x == 0.0f && velocity_.y == 0.0f) return;
    // Starting from the full position keeps z as it was.
    Vec3 p = transform().position();
    p.x += velocity_.x * dt;
    p.y += velocity_.y * dt;
    transform().setPosition(p);
}

}  // namespace zk
