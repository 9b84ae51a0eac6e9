#pragma once

#include <vector>

#include "Engine/Core/RunState.h"

namespace zk {

// The few keys the game reads, as it reads them during a frame: a key went down in this frame.
// Presses are fed by KeyDown between frames: a window's by its back end's input (WindowInput,
// with its pointers), tests' and other feeds' directly. Held keys repeating are not presses.
class Keyboard {
public:
    enum class Key { Escape, P };

    static bool GetKeyDown(Key key);

    // Event side.
    static void KeyDown(Key key);
    static void BeginFrame();

private:
    // The run's presses: those of this frame, and those fed for the next.
    struct Presses {
        std::vector<Key> queued;
        std::vector<Key> down;
    };
    static Presses& presses() { return RunState::Current().part<Presses>(); }
};

}  // namespace zk
