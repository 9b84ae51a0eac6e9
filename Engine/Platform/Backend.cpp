/*
 * Works out a run's frame durations and when it ends from its options.
 */
#include "Engine/Platform/Backend.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Platform/StopSignals.h"

namespace zk {

PausedOverlayTexts RunOptions::PausedTexts() const {
    return pausedTexts ? pausedTexts() : PausedOverlayTexts{};
}

float RunOptions::FrameDuration(double measuredSeconds) const {
    // A fixed step is returned as it is; only measured time is clamped.
    if (fixedDt) return *fixedDt;
    return static_cast<float>(std::clamp(measuredSeconds, 0.0, double{kMaxFrameDuration}));
}

bool RunOptions::Finished(const Engine& engine) const {
    return engine.quitRequested() || StopSignals::received() != 0 ||
           (seconds && GameTimeReached(*seconds));
}

bool RunOptions::GameTimeReached(double target) {
    // The relative tolerance absorbs rounding in the summed time: a target of 10 counts as reached
    // from 9.99999.
    return Time::timeExact() >= target - std::abs(target) * 1e-6;
}

}  // namespace zk
