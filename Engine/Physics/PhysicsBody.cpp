#include "Engine/Physics/PhysicsBody.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Box2DShape.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace zk {

namespace {

b2BodyType TypeOf(const Rigidbody2D* rigidbody) {
    const bool dynamic = rigidbody && rigidbody->bodyType == RigidbodyType2D::Dynamic;
    return dynamic ? b2_dynamicBody : b2_staticBody;
}

// The turn about z of a 3D orientation: where it points the object's x axis in the plane.
// A UFO swinging about y thus keeps the turn it has in the plane.
float PlaneAngle(const Quat& q) {
    return std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
}

Vec2 PlaneScale(const Transform& t) {
    const Vec3 s = t.lossyScale();
    return {s.x, s.y};
}

}  // namespace

PhysicsBody::PhysicsBody(b2World& world, GameObject& object) : world_(&world), object_(&object) {
    const Transform& t = object.transform();
    const Vec3 p = t.position();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(p.x, p.y);
    def.angle = PlaneAngle(t.rotation());
    body_ = world.CreateBody(&def);
    syncedPosition_ = {p.x, p.y};
    syncedAngle_ = def.angle;
}

PhysicsBody::~PhysicsBody() { world_->DestroyBody(body_); }

void PhysicsBody::SetRigidbody(Rigidbody2D* rigidbody) {
    if (rigidbody && rigidbody_ && rigidbody != rigidbody_) {
        throw std::logic_error("an object carries one Rigidbody2D at most: " + object_->path());
    }
    rigidbody_ = rigidbody;
    ApplyType();
}

void PhysicsBody::AddCollider(Collider2D& collider) {
    const ColliderShape shape = collider.Shape(PlaneScale(object_->transform()));
    fixtures_.push_back({&collider, CreateFixture(collider, shape), shape});
}

void PhysicsBody::RemoveCollider(Collider2D& collider) {
    const auto it = std::find_if(fixtures_.begin(), fixtures_.end(),
                                 [&](const Fixture& f) { return f.collider == &collider; });
    if (it == fixtures_.end()) return;
    body_->DestroyFixture(it->fixture);
    fixtures_.erase(it);
}

void PhysicsBody::SyncFromTransform() {
    ApplyType();
    const Transform& t = object_->transform();
    const Vec3 p = t.position();
    const float angle = PlaneAngle(t.rotation());
    const Vec2 scale = PlaneScale(t);
    if (!PoseIsFinite(p, angle, scale)) return;
    const bool reshaped = SyncShapes(scale);
    if (!reshaped && p.x == syncedPosition_.x && p.y == syncedPosition_.y &&
        angle == syncedAngle_) {
        return;
    }
    // Also refreshes the broad-phase bounds of reshaped fixtures.
    body_->SetTransform(b2Vec2(p.x, p.y), angle);
    syncedPosition_ = {p.x, p.y};
    syncedAngle_ = angle;
}

// Box2D aborts the process on a NaN or infinite bound, so such a transform is not taken over.
bool PhysicsBody::PoseIsFinite(Vec3 position, float angle, Vec2 scale) {
    const bool finite = std::isfinite(position.x) && std::isfinite(position.y) &&
                        std::isfinite(angle) && std::isfinite(scale.x) && std::isfinite(scale.y);
    if (!finite && !reportedBadPose_) {
        Log::Error("physics: \"" + object_->path() +
                   "\" has a non-finite position, turn or scale; its body stays where it was");
    }
    reportedBadPose_ = !finite;
    return finite;
}

void PhysicsBody::Advance(float dt) {
    if (rigidbody_) rigidbody_->Integrate(dt);
    SyncFromTransform();
}

void PhysicsBody::ApplyType() {
    const b2BodyType type = TypeOf(rigidbody_);
    if (body_->GetType() != type) body_->SetType(type);
}

bool PhysicsBody::SyncShapes(Vec2 scale) {
    bool changed = false;
    for (Fixture& f : fixtures_) {
        const ColliderShape shape = f.collider->Shape(scale);
        if (shape == f.shape) continue;
        Box2DShape::Reshape(*f.fixture, shape);
        f.shape = shape;
        changed = true;
    }
    return changed;
}

b2Fixture* PhysicsBody::CreateFixture(Collider2D& collider, const ColliderShape& shape) {
    const Box2DShape geometry(shape);
    b2FixtureDef def;
    def.shape = &geometry.shape();
    def.isSensor = shape.sensor;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    return body_->CreateFixture(&def);
}

}  // namespace zk
