/*
 * Keeps one object's fixtures in step with its transform, and the standing tree in step with those
 * fixtures. Advance lets the rigidbody move the transform and then syncs; the sync settles the
 * body type, checks the pose, reshapes the fixtures and places them. Between calls a fixture is in
 * the tree exactly while moving_ is false, so code that adds, removes or places fixtures must test
 * that flag.
 */
#include "Engine/Physics/PhysicsBody.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Physics/StandingTree.h"

namespace zk {

namespace {

bool IsDynamic(const Rigidbody2D* rigidbody) {
    return rigidbody && rigidbody->bodyType == RigidbodyType2D::Dynamic;
}

// The turn about z of a 3D orientation: where it points the object's x axis in the plane.
// A UFO swinging about y thus keeps the turn it has in the plane.
float PlaneAngle(const Quat& q) {
    // The arguments are the y and x parts of the turned x axis. A quarter turn about z has w = z ≈
    // 0.707, which gives atan2(1, 0) = π/2.
    return std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
}

Vec2 PlaneScale(const Transform& t) {
    const Vec3 s = t.lossyScale();
    return {s.x, s.y};
}

}  // namespace

PhysicsBody::PhysicsBody(StandingTree& standing, GameObject& object)
    : standing_(&standing), object_(&object) {
    // b2Transform's default constructor sets nothing, and the sync can return early without
    // writing pose_.
    pose_.SetIdentity();
    SyncFromTransform();
}

PhysicsBody::~PhysicsBody() {
    for (const auto& fixture : fixtures_) {
        if (!moving_) standing_->Remove(*fixture);
    }
}

void PhysicsBody::SetRigidbody(Rigidbody2D* rigidbody) {
    if (rigidbody && rigidbody_ && rigidbody != rigidbody_) {
        throw std::logic_error("an object carries one Rigidbody2D at most: " + object_->path());
    }
    rigidbody_ = rigidbody;
    // A null rigidbody makes the body standing, so this also moves the fixtures of a formerly
    // dynamic body into the tree.
    ApplyType();
}

void PhysicsBody::AddCollider(Collider2D& collider, std::uint64_t serial) {
    const ColliderShape shape = collider.Shape(PlaneScale(object_->transform()));
    // The fixture is placed at the pose of the last sync; if the transform has moved since, the
    // next sync that accepts it brings the fixture along.
    auto& fixture = *fixtures_.emplace_back(
        std::make_unique<PhysicsFixture>(*this, collider, shape, serial, pose_));
    if (!moving_) standing_->Insert(fixture);
}

void PhysicsBody::RemoveCollider(Collider2D& collider) {
    const auto it = std::find_if(fixtures_.begin(), fixtures_.end(), [&](const auto& fixture) {
        return &fixture->collider() == &collider;
    });
    if (it == fixtures_.end()) return;
    // Must come before the erase, which destroys the fixture.
    if (!moving_) standing_->Remove(**it);
    fixtures_.erase(it);
}

void PhysicsBody::SyncFromTransform() {
    // bodyType is a public field that can change without a call to SetRigidbody, so it is read
    // again at each sync.
    ApplyType();
    const Transform& t = object_->transform();
    const Vec3 p = t.position();
    const float angle = PlaneAngle(t.rotation());
    const Vec2 scale = PlaneScale(t);
    if (!PoseIsFinite(p, angle, scale)) return;
    const bool reshaped = SyncShapes(scale);
    // New geometry forces a placing even at an unchanged pose, because the fixtures' bounds are
    // computed only when they are placed.
    if (!reshaped && p.x == syncedPosition_.x && p.y == syncedPosition_.y &&
        angle == syncedAngle_) {
        return;
    }
    pose_.Set(b2Vec2(p.x, p.y), angle);
    syncedPosition_ = {p.x, p.y};
    syncedAngle_ = angle;
    PlaceFixtures();
}

// Non-finite bounds would corrupt the standing tree (and made Box2D abort the process), so
// such a transform is not taken over.
bool PhysicsBody::PoseIsFinite(Vec3 position, float angle, Vec2 scale) {
    const bool finite = std::isfinite(position.x) && std::isfinite(position.y) &&
                        std::isfinite(angle) && std::isfinite(scale.x) && std::isfinite(scale.y);
    if (!finite && !reportedBadPose_) {
        Log::Error("physics: \"" + object_->path() +
                   "\" has a non-finite position, turn or scale; its body stays where it was");
    }
    // Cleared by the first finite pose, so a later lapse is logged again.
    reportedBadPose_ = !finite;
    return finite;
}

void PhysicsBody::Advance(float dt) {
    if (rigidbody_) rigidbody_->Integrate(dt);
    SyncFromTransform();
}

void PhysicsBody::ApplyType() {
    const bool moving = IsDynamic(rigidbody_);
    // Without this return, fixtures already in the tree would be inserted twice, or absent ones
    // removed.
    if (moving == moving_) return;
    moving_ = moving;
    for (const auto& fixture : fixtures_) {
        if (moving_) {
            standing_->Remove(*fixture);
        } else {
            standing_->Insert(*fixture);
        }
    }
}

bool PhysicsBody::SyncShapes(Vec2 scale) {
    bool changed = false;
    for (const auto& fixture : fixtures_) {
        // Reshape stands left of the || so that it runs for each fixture; the other way round, the
        // first change would skip the rest.
        changed = fixture->Reshape(fixture->collider().Shape(scale)) || changed;
    }
    return changed;
}

void PhysicsBody::PlaceFixtures() {
    for (const auto& fixture : fixtures_) {
        fixture->Place(pose_);
        if (!moving_) standing_->Move(*fixture);
    }
}

}  // namespace zk
