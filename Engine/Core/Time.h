#pragma once

namespace zk {

// Game time as components read it. Set by the engine at the start of each frame; it stands
// still while the application is paused.
class Time {
public:
    // Game time in seconds at the start of the current frame.
    static float time() { return static_cast<float>(now_); }
    static double timeExact() { return now_; }
    // Duration of the current frame.
    static float deltaTime() { return delta_; }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static long long frameCount() { return frame_; }

    static constexpr float kFixedDeltaTime = 0.02f;

private:
    friend class Engine;
    static inline double now_ = 0.0;
    static inline float delta_ = 0.0f;
    static inline long long frame_ = 0;
};

}  // namespace zk
