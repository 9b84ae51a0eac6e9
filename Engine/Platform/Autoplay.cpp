#include "Engine/Platform/Autoplay.h"

namespace zk {

namespace {

// Reached through a function so that registrar objects of any translation unit find it made.
Autoplay::Step& Slot() {
    static Autoplay::Step step;
    return step;
}

}  // namespace

void Autoplay::Register(Step step) { Slot() = std::move(step); }

const Autoplay::Step& Autoplay::registered() { return Slot(); }

}  // namespace zk
