#pragma once

namespace zk {

// What the last physics step and contact delivery handled; tests and benchmarks read it.
struct PhysicsProfile {
    int bodyCount = 0;
    // Fixture pairs of the step whose bounds overlap and which the contact filter let through,
    // touching or not.
    int contactCount = 0;
    // Trigger contacts begun in the step.
    int triggerCount = 0;
    // Trigger contacts delivered: those whose objects were still live.
    int deliveredCount = 0;
};

}  // namespace zk
