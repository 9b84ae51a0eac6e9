#include "Engine/Physics/TriggerDelivery.h"

#include "Engine/Core/World.h"
#include "Engine/Physics/Collider2D.h"

namespace zk {

bool TriggerDelivery::Deliver(const TriggerContact& contact) const {
    if (!Live(contact)) return false;
    ToSide(contact.firstId, *contact.second, contact);
    ToSide(contact.secondId, *contact.first, contact);
    return true;
}

bool TriggerDelivery::Live(const TriggerContact& contact) const {
    return Live(contact.firstId, *contact.first) && Live(contact.secondId, *contact.second);
}

// The object is resolved before its collider is read: a collider outlives neither its object
// nor the end of the frame.
bool TriggerDelivery::Live(ObjectId id, const Collider2D& collider) const {
    const GameObject* object = world_.Resolve(id);
    return object && !object->pendingDestroy() && object->activeInHierarchy() && collider.enabled();
}

void TriggerDelivery::ToSide(ObjectId receiver, Collider2D& other,
                             const TriggerContact& contact) const {
    if (!Live(contact)) return;
    // Counted once: a component a handler adds hears of contacts from the next step on.
    const std::size_t count = world_.Resolve(receiver)->components().size();
    for (std::size_t i = 0; i < count && Live(contact); ++i) {
        Component& component = *world_.Resolve(receiver)->components()[i];
        if (!component.enabled()) continue;
        World::Guard(component, "OnTriggerEnter2D",
                     [&other](Component& c) { c.OnTriggerEnter2D(other); });
    }
}

}  // namespace zk
