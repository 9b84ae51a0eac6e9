#pragma once

namespace zk {

// The 2D physics of the live scene (over Box2D): bodies and colliders register with it; the
// engine steps it in each fixed step and then delivers the contacts the step collected.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current();

    void Step(float dt);
    // Calls OnTriggerEnter2D on both sides of each contact begun in the last step, skipping
    // contacts with an object whose removal was requested.
    void DeliverContacts();
};

}  // namespace zk
