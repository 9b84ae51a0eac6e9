#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Vec3.h"
#include "Engine/Physics/PhysicsProfile.h"

namespace zk {

class Collider2D;
class ContactCollector;
class ContactSearch;
class GameObject;
class PhysicsBody;
class PhysicsFixture;
class Rigidbody2D;
class StandingTree;
class TouchingPairs;

// The 2D physics of the live scene (Box2D's shapes, overlap tests and tree under a contact
// search of its own). Colliders and rigidbodies register with it while they are enabled; each
// object with any of them has one body. The engine steps it in each fixed step and then
// delivers the trigger contacts the step collected. Scene changes remove bodies through the
// components' OnDisable; the world itself lasts as long as its engine.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current();
    static PhysicsWorld* CurrentOrNull();

    // Moves rigidbodies by their velocities, takes over what game code did to transforms,
    // and finds the contacts that begin.
    void Step(float dt);
    // Calls OnTriggerEnter2D on both sides of each trigger contact begun since the last
    // delivery, skipping contacts with an object that was removed or switched off.
    void DeliverContacts();

    void Attach(Rigidbody2D& rigidbody);
    void Detach(Rigidbody2D& rigidbody);
    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    PhysicsBody* BodyOf(const GameObject& object) const;

    // Colliders containing the point on the layers of the mask, nearest the camera (lowest
    // world z) first. Transforms moved since the last step are taken over first.
    // The colliders within `reach` of the point (0: containing it), nearest first.
    std::vector<Collider2D*> OverlapPointAll(Vec2 point, unsigned layerMask, float reach = 0.0f);

    const PhysicsProfile& profile() const { return profile_; }

private:
    PhysicsBody& BodyFor(GameObject& object);
    void DropIfEmpty(const GameObject& object);
    void SyncFromTransforms();
    void GatherMoving();

    std::unique_ptr<ContactCollector> contacts_;
    std::unique_ptr<ContactSearch> search_;
    std::unique_ptr<TouchingPairs> touching_;
    // Declared before the bodies, which take their fixtures out of it as they go.
    std::unique_ptr<StandingTree> standing_;
    // In registration order, so steps do not depend on where objects happen to lie in memory.
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    std::unordered_map<const GameObject*, std::size_t> index_;
    // The fixtures of dynamic bodies, gathered after the bodies have moved.
    std::vector<PhysicsFixture*> moving_;
    std::uint64_t nextSerial_ = 0;
    PhysicsProfile profile_;
    PhysicsWorld* previous_;
};

}  // namespace zk
