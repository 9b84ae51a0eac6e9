/*
 * Keeps one body for each object with an attached rigidbody or collider, finds the contacts that
 * begin in a step and answers point queries. Step advances the bodies, searches for touching pairs
 * and queues the new ones, which DeliverContacts later hands to the objects' components. The
 * bodies lie in a dense vector and index_ maps each object to its slot, so the two must change
 * together. Step and the point query both bring the bodies up to date and then refill moving_
 * before they read fixtures.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include <stdexcept>
#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RunState.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/ContactCollector.h"
#include "Engine/Physics/ContactSearch.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PointQuery.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Physics/StandingTree.h"
#include "Engine/Physics/TouchingPairs.h"
#include "Engine/Physics/TriggerDelivery.h"

namespace zk {

namespace {

// The run's physics world, which queries and bodies made outside a world find.
struct CurrentPhysics {
    PhysicsWorld* physics = nullptr;
};

PhysicsWorld*& CurrentSlot() { return RunState::Current().part<CurrentPhysics>().physics; }

}  // namespace

// previous_ is initialized last, so this world becomes the current one only after its parts have
// been made.
PhysicsWorld::PhysicsWorld()
    : contacts_(std::make_unique<ContactCollector>()),
      search_(std::make_unique<ContactSearch>()),
      touching_(std::make_unique<TouchingPairs>()),
      standing_(std::make_unique<StandingTree>()),
      previous_(std::exchange(CurrentSlot(), this)) {}

// Worlds nest like a stack: they must end in reverse order of creation, with the same run current,
// for the slot to get the right world back.
PhysicsWorld::~PhysicsWorld() { CurrentSlot() = previous_; }

PhysicsWorld& PhysicsWorld::Current() {
    PhysicsWorld* physics = CurrentOrNull();
    if (!physics) throw std::logic_error("no physics world");
    return *physics;
}

// Null both when there is no run and when the run has no physics world.
PhysicsWorld* PhysicsWorld::CurrentOrNull() {
    RunState* run = RunState::CurrentOrNull();
    return run ? run->part<CurrentPhysics>().physics : nullptr;
}

// Triggers get no continuous collision: a body's travel per step must stay below the size of
// the triggers it should notice (20 units/s × 0.02 s = 0.4 for bullets).
void PhysicsWorld::Step(float dt) {
    for (const auto& body : bodies_) body->Advance(dt);
    GatherMoving();
    std::vector<FixturePair>& touching = search_->Run(moving_, *standing_);
    // Update sorts the pairs by serial, so new contacts are queued in an order that does not
    // depend on how the search came upon them.
    for (const FixturePair& pair : touching_->Update(touching)) contacts_->Begin(pair);
    profile_.bodyCount = static_cast<int>(bodies_.size());
    profile_.contactCount = search_->candidateCount();
    profile_.triggerCount = static_cast<int>(contacts_->pending());
}

void PhysicsWorld::DeliverContacts() {
    profile_.deliveredCount = 0;
    const World* world = World::CurrentOrNull();
    // Taken before the world is checked, so without a world the batch is dropped instead of
    // waiting for a later call.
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
    // A second rigidbody that SetRigidbody refused may still be detached; it must not clear the
    // one that is attached.
    if (!body || body->rigidbody() != &rigidbody) return;
    body->SetRigidbody(nullptr);
    DropIfEmpty(rigidbody.gameObject());
}

void PhysicsWorld::Attach(Collider2D& collider) {
    BodyFor(collider.gameObject()).AddCollider(collider, nextSerial_++);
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

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point, unsigned layerMask,
                                                       float reach) {
    SyncFromTransforms();
    GatherMoving();
    PointQuery query(b2Vec2(point.x, point.y), layerMask, reach);
    // The tree only narrows down the standing fixtures, as its bounds are enlarged; Consider
    // decides. Moving fixtures are not in the tree, so each of them is considered.
    standing_->Query(query.box(), [&](const PhysicsFixture& fixture) { query.Consider(fixture); });
    for (const PhysicsFixture* fixture : moving_) query.Consider(*fixture);
    return query.Sorted();
}

PhysicsBody& PhysicsWorld::BodyFor(GameObject& object) {
    if (PhysicsBody* body = BodyOf(object)) return *body;
    // The size before the append is the slot the new body is about to take.
    index_.emplace(&object, bodies_.size());
    return *bodies_.emplace_back(std::make_unique<PhysicsBody>(*standing_, object));
}

// The last body takes the leaver's place, which keeps removal cheap and the order
// independent of memory addresses.
void PhysicsWorld::DropIfEmpty(const GameObject& object) {
    const auto it = index_.find(&object);
    if (it == index_.end() || !bodies_[it->second]->empty()) return;
    // Copied out first, since erasing the entry invalidates the iterator.
    const std::size_t slot = it->second;
    index_.erase(it);
    // With bodies A, B, C and A leaving, C moves to slot 0 and its index entry becomes 0. If the
    // leaver is itself last, this is skipped, as the assignment would put its erased entry back.
    if (slot + 1 != bodies_.size()) {
        bodies_[slot] = std::move(bodies_.back());
        index_[&bodies_[slot]->gameObject()] = slot;
    }
    bodies_.pop_back();
}

void PhysicsWorld::SyncFromTransforms() {
    for (const auto& body : bodies_) body->SyncFromTransform();
}

void PhysicsWorld::GatherMoving() {
    // The list holds raw pointers into the bodies, so it is rebuilt for each step or query and not
    // relied on afterwards.
    moving_.clear();
    for (const auto& body : bodies_) {
        if (!body->moving()) continue;
        for (const auto& fixture : body->fixtures()) moving_.push_back(fixture.get());
    }
}

}  // namespace zk
