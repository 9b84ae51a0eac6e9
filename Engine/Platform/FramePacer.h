#pragma once

#include <cstdint>

namespace zk {

// Spaces frames a fixed period apart on a clock of its own, counting from deadline to
// deadline rather than from whenever a frame happened to start, so that waits rounded to whole
// milliseconds do not add up and the rate stays at the period's. A frame later than a whole
// period starts a new count instead of hurrying to catch up. Back-end private.
class FramePacer {
public:
    // Ticks of the clock per frame.
    explicit FramePacer(std::uint64_t period) : period_(period) {}

    // How many ticks to wait after `now` before the next frame starts.
    std::uint64_t WaitAfter(std::uint64_t now);

private:
    std::uint64_t period_;
    std::uint64_t deadline_ = 0;
    bool started_ = false;
};

}  // namespace zk
