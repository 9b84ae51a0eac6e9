#pragma once

namespace zk {

// Wall-clock milliseconds each phase of the last frame took; tests and benchmarks read it.
struct FrameProfile {
    double input = 0;
    double fixedSteps = 0;  // FixedUpdate calls, physics steps and contact delivery
    double physics = 0;     // the physics steps alone
    double start = 0;
    double update = 0;
    double routines = 0;
    double render = 0;
    double removals = 0;
    double sceneLoad = 0;
    double total = 0;
    int fixedStepCount = 0;
};

}  // namespace zk
