#pragma once

#include <cstdint>
#include <utility>

#include "Engine/Physics/PhysicsFixture.h"

namespace zk {

// Two fixtures found touching in a step, the one with the lower serial first; the pointers
// hold only until the step's bodies change.
struct FixturePair {
    PhysicsFixture* first;
    PhysicsFixture* second;

    static FixturePair Of(PhysicsFixture& a, PhysicsFixture& b) {
        return a.serial() < b.serial() ? FixturePair{&a, &b} : FixturePair{&b, &a};
    }
    std::pair<std::uint64_t, std::uint64_t> key() const {
        return {first->serial(), second->serial()};
    }
};

}  // namespace zk
