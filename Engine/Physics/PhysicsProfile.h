#pragma once

namespace zk {

// What the last physics step and contact delivery handled; tests and benchmarks read it.
struct PhysicsProfile {
    int bodyCount = 0;
    // Box2D contacts after the step: fixture pairs whose bounds overlap, touching or not.
    int contactCount = 0;
    // Trigger contacts begun in the step.
    int triggerCount = 0;
    // Trigger contacts delivered: those whose objects were still live.
    int deliveredCount = 0;
};

}  // namespace zk
