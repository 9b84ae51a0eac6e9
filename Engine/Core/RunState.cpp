#include "Engine/Core/RunState.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace zk {

RunState::RunState() : previous_(current_) { current_ = this; }

RunState::~RunState() {
    // A part being destroyed may still read an earlier one (a component's sound, the store).
    while (!made_.empty()) {
        Slot& slot = slots_[made_.back()];
        made_.pop_back();
        slot.destroy(std::exchange(slot.part, nullptr));
    }
    current_ = previous_;
}

void RunState::NoRun() {
    throw std::logic_error("no run is going on: make an Engine or a RunState");
}

std::size_t RunState::NextPartNumber() {
    // Process-wide: types are numbered, not runs; the same numbering serves every run of the
    // program.
    static std::atomic<std::size_t> next{0};
    const std::size_t number = next++;
    if (number >= kMaxParts) {
        std::fputs("zelvik: more kinds of run state than RunState::kMaxParts\n", stderr);
        std::abort();
    }
    return number;
}

void RunState::Keep(std::size_t number, Slot slot) {
    slots_[number] = slot;
    made_.push_back(number);
}

}  // namespace zk
