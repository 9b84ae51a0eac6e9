#include "Engine/Platform/FramePacer.h"

namespace zk {

std::uint64_t FramePacer::WaitAfter(std::uint64_t now) {
    deadline_ += period_;
    // The first frame, or a clock that went back, starts the count from now.
    if (!started_ || deadline_ > now + period_) deadline_ = now + period_;
    started_ = true;
    if (now >= deadline_) {
        deadline_ = now;
        return 0;
    }
    return deadline_ - now;
}

}  // namespace zk
