#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/RunState.h"

// The one component of type T that a run's scene holds, as T::Instance() finds it: a pointer
// kept in the run, so that a new run starts with none whatever the last one left.
template <class T>
class SceneInstance {
public:
    // Null while none is registered, and when no run goes on.
    static T* Get() {
        zk::RunState* run = zk::RunState::CurrentOrNull();
        return run ? static_cast<T*>(run->part<Slot>().instance) : nullptr;
    }
    static void Set(T& instance) { zk::RunState::Current().part<Slot>().instance = &instance; }
    // Withdraws `instance` if it is the one registered. Called from destructors, which may run
    // after the run's end, and in a base's, where the component is no longer a T.
    static void Withdraw(const zk::Component& instance) {
        zk::RunState* run = zk::RunState::CurrentOrNull();
        if (!run) return;
        zk::Component*& registered = run->part<Slot>().instance;
        if (registered == &instance) registered = nullptr;
    }

private:
    struct Slot {
        zk::Component* instance = nullptr;
    };
};
