#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/ObjectRef.h"

namespace zk {

class Component;

// Waiting routines: steps that run once when game time reaches their wake time, owned by a
// component and dropped when its object is removed or switched off before then.
class RoutineScheduler {
public:
    void Start(Component& owner, double wakeTime, std::function<void()> step);
    // Runs the routines due at `now` that were waiting when the call began; routines started
    // by those steps wait for a later call.
    void RunDue(double now);
    void Clear() { routines_.clear(); }
    std::size_t pending() const { return routines_.size(); }

private:
    struct Routine {
        ObjectRef owner;
        unsigned deactivationsAtStart;
        double wakeTime;
        std::function<void()> step;
    };
    static bool OwnerStillThere(const Routine& routine);

    std::vector<Routine> routines_;
};

}  // namespace zk
