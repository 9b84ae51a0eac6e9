#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "Engine/Physics/TriggerContact.h"

namespace zk {

// Notes the contacts Box2D begins during a step (the filter lets only trigger pairs touch).
// Nothing is called from inside the step, where the world is locked: the engine delivers the
// notes after it.
class ContactCollector : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    // The contacts begun since the last call, ordered by object creation.
    std::vector<TriggerContact> Take();
    std::size_t pending() const { return begun_.size(); }

private:
    std::vector<TriggerContact> begun_;
};

}  // namespace zk
