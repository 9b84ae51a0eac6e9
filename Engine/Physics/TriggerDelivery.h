#pragma once

#include "Engine/Physics/TriggerContact.h"

namespace zk {

class World;

// Calls OnTriggerEnter2D for one contact on every enabled component of both objects, the
// first object's components first, each side given the other's collider. Before every call
// the contact is checked again: once either object is removed, switched off or has its
// collider disabled (perhaps by a handler of this very contact), nothing more is called.
class TriggerDelivery {
public:
    explicit TriggerDelivery(const World& world) : world_(world) {}

    // False if the contact was no longer live to begin with.
    bool Deliver(const TriggerContact& contact) const;

private:
    bool Live(const TriggerContact& contact) const;
    bool Live(ObjectId id, const Collider2D& collider) const;
    void ToSide(ObjectId receiver, Collider2D& other, const TriggerContact& contact) const;

    const World& world_;
};

}  // namespace zk
