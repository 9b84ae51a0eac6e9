#pragma once

#include <functional>

#include "Engine/Core/Component.h"

// A step that runs once after a wait of game time. It is started on the component whose life
// bounds it: the engine drops it if that component's object is removed or switched off first.
struct WaitingRoutine {
    float seconds = 0.0f;
    std::function<void()> step;

    void StartOn(zk::Component& owner) const { owner.StartRoutine(seconds, step); }
};
