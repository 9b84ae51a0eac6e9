/*
 * Start queues a step with its object's current deactivation count; RunDue later runs or drops it.
 * Due steps run in the order they were started, not by wake time.
 */
#include "Engine/Core/RoutineScheduler.h"

#include <algorithm>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"

namespace zk {

void RoutineScheduler::Start(Component& owner, double wakeTime, std::function<void()> step) {
    GameObject& object = owner.gameObject();
    routines_.push_back(
        {ObjectRef(&object), object.deactivationCount(), wakeTime, std::move(step)});
}

bool RoutineScheduler::OwnerStillThere(const Routine& routine) {
    const GameObject* object = routine.owner.get();
    return object && !object->pendingDestroy() && object->activeInHierarchy() &&
           object->deactivationCount() == routine.deactivationsAtStart;
}

void RoutineScheduler::RunDue(double now) {
    std::vector<Routine> due;
    std::vector<Routine> waiting;
    for (auto& routine : routines_) {
        if (!OwnerStillThere(routine)) continue;
        (routine.wakeTime <= now ? due : waiting).push_back(std::move(routine));
    }
    // Done before any step runs, so a step can call Start without disturbing the loop below.
    routines_ = std::move(waiting);
    for (auto& routine : due) {
        // An earlier step in this loop may have removed or switched off the owner.
        if (!OwnerStillThere(routine)) continue;
        try {
            routine.step();
        } catch (const std::exception& e) {
            Log::Error("routine on \"" + routine.owner->path() + "\": " + e.what());
        }
    }
}

}  // namespace zk
