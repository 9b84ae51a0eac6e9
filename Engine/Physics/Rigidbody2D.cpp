#include "Engine/Physics/Rigidbody2D.h"

#include <cmath>
#include <stdexcept>

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace zk {

ZK_REGISTER_COMPONENT(Rigidbody2D);

void Rigidbody2D::VisitFields(FieldVisitor& v) {
    v.Field("bodyType", bodyType);
    v.Field("gravityScale", gravityScale);
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Current().Attach(*this).setVelocity(velocity_); }

void Rigidbody2D::OnDisable() {
    velocity_ = velocity();
    PhysicsWorld::Current().Detach(*this);
}

Vec2 Rigidbody2D::velocity() const {
    const PhysicsBody* body = Body();
    return body ? body->velocity() : velocity_;
}

void Rigidbody2D::setVelocity(Vec2 velocity) {
    // The next step would carry a non-finite velocity into the bounds Box2D aborts on.
    if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y)) {
        throw std::invalid_argument("a velocity must be finite");
    }
    velocity_ = velocity;
    if (PhysicsBody* body = Body()) body->setVelocity(velocity);
}

PhysicsBody* Rigidbody2D::Body() const {
    const PhysicsWorld* physics = PhysicsWorld::CurrentOrNull();
    PhysicsBody* body = physics ? physics->BodyOf(gameObject()) : nullptr;
    return body && body->rigidbody() == this ? body : nullptr;
}

}  // namespace zk
