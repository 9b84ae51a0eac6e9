#pragma once

#include <vector>

#include "Engine/Physics/FixturePair.h"
#include "Engine/Physics/TriggerContact.h"

namespace zk {

// Notes the contacts that begin during a step. Nothing is called from inside the step, while
// bodies are being searched: the engine delivers the notes after it.
class ContactCollector {
public:
    void Begin(const FixturePair& pair);
    // The contacts begun since the last call, ordered by object creation.
    std::vector<TriggerContact> Take();
    std::size_t pending() const { return begun_.size(); }

private:
    std::vector<TriggerContact> begun_;
};

}  // namespace zk
