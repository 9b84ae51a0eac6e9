#pragma once

#include "Engine/Core/RunState.h"

namespace zk {

// Game time as components read it. Set by the engine at the start of each frame; it stands
// still while the application is paused, and runs at timeScale() of the frames' pace (0 holds
// the game still: a pause board).
class Time {
public:
    // Game time in seconds at the start of the current frame.
    static float time() { return static_cast<float>(clock().game); }
    static double gameTimeExact() { return clock().game; }
    // Seconds of frames run since the engine started, whatever the time scale: the run's own
    // clock (a run's length, a replay's timing).
    static double timeExact() { return clock().now; }
    // Game-time duration of the current frame (0 while the time scale is 0).
    static float deltaTime() { return clock().delta; }
    static float unscaledDeltaTime() { return clock().unscaledDelta; }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static long long frameCount() { return clock().frame; }

    static float timeScale() { return clock().timeScale; }
    // Takes effect from the next frame; negative scales count as 0.
    static void setTimeScale(float scale) { clock().timeScale = scale > 0.0f ? scale : 0.0f; }

    static constexpr float kFixedDeltaTime = 0.02f;

    // The run's clock, which the engine advances.
    struct Clock {
        double now = 0.0;
        double game = 0.0;
        float delta = 0.0f;
        float unscaledDelta = 0.0f;
        float timeScale = 1.0f;
        long long frame = 0;
    };
    static Clock& clock() { return RunState::Current().part<Clock>(); }
};

}  // namespace zk
