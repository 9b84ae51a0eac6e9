#include "Engine/Platform/Backend.h"

#include <algorithm>

#include "Engine/Core/Engine.h"
#include "Engine/Core/Time.h"

namespace zk {

float RunOptions::FrameDuration(double measuredSeconds) const {
    if (fixedDt) return *fixedDt;
    return static_cast<float>(std::clamp(measuredSeconds, 0.0, double{kMaxFrameDuration}));
}

bool RunOptions::Finished(const Engine& engine) const {
    if (engine.quitRequested()) return true;
    // Game time sums float frame durations, so 100 frames of 0.02 s fall a hair short of 2 s;
    // the relative margin stays far below any frame.
    return seconds && Time::timeExact() >= *seconds * (1.0 - 1e-6);
}

}  // namespace zk
