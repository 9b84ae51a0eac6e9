#pragma once

#include <vector>

#include "Engine/Core/Vec3.h"
#include "Engine/Physics/ColliderShape.h"

class b2Body;
class b2Fixture;
class b2World;

namespace zk {

class Collider2D;
class GameObject;
class Rigidbody2D;

// The Box2D body of one live object: its enabled colliders as fixtures, dynamic if its
// Rigidbody2D is and static otherwise (Box2D's static bodies touch dynamic ones only, as our
// kinematic ones should). It mirrors the object's transform: game code and the rigidbody's
// motion move the transform, and the body follows before Box2D looks for contacts.
class PhysicsBody {
public:
    PhysicsBody(b2World& world, GameObject& object);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    GameObject& gameObject() const { return *object_; }
    Rigidbody2D* rigidbody() const { return rigidbody_; }
    // Throws if another Rigidbody2D of the object is already attached.
    void SetRigidbody(Rigidbody2D* rigidbody);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    bool empty() const { return !rigidbody_ && fixtures_.empty(); }

    // Takes over the transform's position, z turn and scale, and the components' settings,
    // wherever they differ from what the body last had.
    void SyncFromTransform();
    // The rigidbody's motion over one step, then the sync.
    void Advance(float dt);

private:
    struct Fixture {
        Collider2D* collider;
        b2Fixture* fixture;
        ColliderShape shape;
    };

    void ApplyType();
    // Logs the first of a run of syncs that find the transform unusable.
    bool PoseIsFinite(Vec3 position, float angle, Vec2 scale);
    // True if any fixture took new geometry.
    bool SyncShapes(Vec2 scale);
    b2Fixture* CreateFixture(Collider2D& collider, const ColliderShape& shape);

    b2World* world_;
    GameObject* object_;
    b2Body* body_;
    Rigidbody2D* rigidbody_ = nullptr;
    std::vector<Fixture> fixtures_;
    Vec2 syncedPosition_;
    float syncedAngle_ = 0.0f;
    bool reportedBadPose_ = false;
};

}  // namespace zk
