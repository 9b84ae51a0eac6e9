#include "Engine/Physics/PhysicsWorld.h"

#include <stdexcept>

namespace zk {

namespace {
PhysicsWorld* gCurrent = nullptr;
}

PhysicsWorld::PhysicsWorld() { gCurrent = this; }
PhysicsWorld::~PhysicsWorld() { gCurrent = nullptr; }

PhysicsWorld& PhysicsWorld::Current() {
    if (!gCurrent) throw std::logic_error("no physics world");
    return *gCurrent;
}

void PhysicsWorld::Step(float) {}
void PhysicsWorld::DeliverContacts() {}

}  // namespace zk
