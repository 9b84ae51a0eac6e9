#pragma once

namespace zk {

// Game time as components read it. Set by the engine at the start of each frame; it stands
// still while the application is paused, and runs at timeScale() of the frames' pace (0 holds
// the game still: a pause board).
class Time {
public:
    // Game time in seconds at the start of the current frame.
    static float time() { return static_cast<float>(game_); }
    static double gameTimeExact() { return game_; }
    // Seconds of frames run since the engine started, whatever the time scale: the run's own
    // clock (a run's length, a replay's timing).
    static double timeExact() { return now_; }
    // Game-time duration of the current frame (0 while the time scale is 0).
    static float deltaTime() { return delta_; }
    static float unscaledDeltaTime() { return unscaledDelta_; }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static long long frameCount() { return frame_; }

    static float timeScale() { return timeScale_; }
    // Takes effect from the next frame; negative scales count as 0.
    static void setTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }

    static constexpr float kFixedDeltaTime = 0.02f;

private:
    friend class Engine;
    static inline double now_ = 0.0;
    static inline double game_ = 0.0;
    static inline float delta_ = 0.0f;
    static inline float unscaledDelta_ = 0.0f;
    static inline float timeScale_ = 1.0f;
    static inline long long frame_ = 0;
};

}  // namespace zk
