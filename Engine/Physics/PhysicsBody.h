#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Vec3.h"
#include "Engine/Physics/PhysicsFixture.h"

namespace zk {

class Collider2D;
class GameObject;
class Rigidbody2D;
class StandingTree;

// The physics body of one live object: its enabled colliders as fixtures. It is moving if its
// Rigidbody2D is dynamic and standing otherwise (static and kinematic bodies alike, which
// touch moving ones only); the fixtures of a standing body are kept in the standing tree.
// It mirrors the object's transform: game code and the rigidbody's motion move the transform,
// and the body follows before contacts are looked for.
class PhysicsBody {
public:
    PhysicsBody(StandingTree& standing, GameObject& object);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    GameObject& gameObject() const { return *object_; }
    Rigidbody2D* rigidbody() const { return rigidbody_; }
    // Throws if another Rigidbody2D of the object is already attached.
    void SetRigidbody(Rigidbody2D* rigidbody);
    void AddCollider(Collider2D& collider, std::uint64_t serial);
    void RemoveCollider(Collider2D& collider);
    bool empty() const { return !rigidbody_ && fixtures_.empty(); }
    bool moving() const { return moving_; }
    const std::vector<std::unique_ptr<PhysicsFixture>>& fixtures() const { return fixtures_; }

    // Takes over the transform's position, z turn and scale, and the components' settings,
    // wherever they differ from what the body last had.
    void SyncFromTransform();
    // The rigidbody's motion over one step, then the sync.
    void Advance(float dt);

private:
    void ApplyType();
    // Logs the first of a run of syncs that find the transform unusable.
    bool PoseIsFinite(Vec3 position, float angle, Vec2 scale);
    // True if any fixture took new geometry.
    bool SyncShapes(Vec2 scale);
    void PlaceFixtures();

    StandingTree* standing_;
    GameObject* object_;
    Rigidbody2D* rigidbody_ = nullptr;
    bool moving_ = false;
    std::vector<std::unique_ptr<PhysicsFixture>> fixtures_;
    b2Transform pose_;
    Vec2 syncedPosition_;
    float syncedAngle_ = 0.0f;
    bool reportedBadPose_ = false;
};

}  // namespace zk
