#include "Engine/Physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <stdexcept>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/ContactCollector.h"
#include "Engine/Physics/LayerContactFilter.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PointQuery.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Physics/TriggerDelivery.h"

namespace zk {

namespace {

PhysicsWorld* gCurrent = nullptr;

// Box2D's solver never runs (see Step), so its iteration counts do not matter.
constexpr int kVelocityIterations = 1;
constexpr int kPositionIterations = 1;

}  // namespace

PhysicsWorld::PhysicsWorld()
    : contacts_(std::make_unique<ContactCollector>()),
      filter_(std::make_unique<LayerContactFilter>()),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))),
      previous_(gCurrent) {
    world_->SetContactListener(contacts_.get());
    world_->SetContactFilter(filter_.get());
    gCurrent = this;
}

PhysicsWorld::~PhysicsWorld() { gCurrent = previous_; }

PhysicsWorld& PhysicsWorld::Current() {
    if (!gCurrent) throw std::logic_error("no physics world");
    return *gCurrent;
}

PhysicsWorld* PhysicsWorld::CurrentOrNull() { return gCurrent; }

// Bodies are moved here, and Box2D is stepped with no time at all: that runs only its contact
// search and update, which is all a world of triggers needs. Its own integration would
// stretch every moving body's broad-phase bounds four steps ahead and so multiply the pairs
// it tests. Triggers get no continuous collision either way: a body's travel per step must
// stay below the size of the triggers it should notice (20 units/s × 0.02 s = 0.4 for bullets).
void PhysicsWorld::Step(float dt) {
    for (const auto& body : bodies_) body->Advance(dt);
    world_->Step(0.0f, kVelocityIterations, kPositionIterations);
    profile_.bodyCount = world_->GetBodyCount();
    profile_.contactCount = world_->GetContactCount();
    profile_.triggerCount = static_cast<int>(contacts_->pending());
}

void PhysicsWorld::DeliverContacts() {
    profile_.deliveredCount = 0;
    const World* world = World::CurrentOrNull();
    const std::vector<TriggerContact> contacts = contacts_->Take();
    if (!world) return;
    const TriggerDelivery delivery(*world);
    for (const TriggerContact& contact : contacts) {
        if (delivery.Deliver(contact)) ++profile_.deliveredCount;
    }
}

void PhysicsWorld::Attach(Rigidbody2D& rigidbody) {
    BodyFor(rigidbody.gameObject()).SetRigidbody(&rigidbody);
}

void PhysicsWorld::Detach(Rigidbody2D& rigidbody) {
    PhysicsBody* body = BodyOf(rigidbody.gameObject());
    if (!body || body->rigidbody() != &rigidbody) return;
    body->SetRigidbody(nullptr);
    DropIfEmpty(rigidbody.gameObject());
}

void PhysicsWorld::Attach(Collider2D& collider) {
    BodyFor(collider.gameObject()).AddCollider(collider);
}

void PhysicsWorld::Detach(Collider2D& collider) {
    PhysicsBody* body = BodyOf(collider.gameObject());
    if (!body) return;
    body->RemoveCollider(collider);
    DropIfEmpty(collider.gameObject());
}

PhysicsBody* PhysicsWorld::BodyOf(const GameObject& object) const {
    const auto it = index_.find(&object);
    return it == index_.end() ? nullptr : bodies_[it->second].get();
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point, unsigned layerMask) {
    SyncFromTransforms();
    return PointQuery(b2Vec2(point.x, point.y), layerMask).Run(*world_);
}

PhysicsBody& PhysicsWorld::BodyFor(GameObject& object) {
    if (PhysicsBody* body = BodyOf(object)) return *body;
    index_.emplace(&object, bodies_.size());
    return *bodies_.emplace_back(std::make_unique<PhysicsBody>(*world_, object));
}

// The last body takes the leaver's place, which keeps removal cheap and the order
// independent of memory addresses.
void PhysicsWorld::DropIfEmpty(const GameObject& object) {
    const auto it = index_.find(&object);
    if (it == index_.end() || !bodies_[it->second]->empty()) return;
    const std::size_t slot = it->second;
    index_.erase(it);
    if (slot + 1 != bodies_.size()) {
        bodies_[slot] = std::move(bodies_.back());
        index_[&bodies_[slot]->gameObject()] = slot;
    }
    bodies_.pop_back();
}

void PhysicsWorld::SyncFromTransforms() {
    for (const auto& body : bodies_) body->SyncFromTransform();
}

}  // namespace zk
