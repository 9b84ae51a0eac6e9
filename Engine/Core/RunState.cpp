#include "Engine/Core/RunState.h"

#include <atomic>
#include <stdexcept>

namespace zk {

namespace {

// Process-wide: the run the static calls reach, the one mutable pointer every per-run state
// hangs from.
RunState* gCurrent = nullptr;

}  // namespace

RunState::RunState() : previous_(gCurrent) { gCurrent = this; }

RunState::~RunState() {
    // A part being destroyed may still read an earlier one (a component's sound, the store).
    while (!made_.empty()) {
        const std::size_t number = made_.back();
        made_.pop_back();
        parts_[number].reset();
    }
    gCurrent = previous_;
}

RunState& RunState::Current() {
    if (!gCurrent) throw std::logic_error("no run is going on: make an Engine or a RunState");
    return *gCurrent;
}

RunState* RunState::CurrentOrNull() { return gCurrent; }

std::size_t RunState::NextPartNumber() {
    // Process-wide: types are numbered, not runs; the same numbering serves every run of the
    // program.
    static std::atomic<std::size_t> next{0};
    return next++;
}

}  // namespace zk
