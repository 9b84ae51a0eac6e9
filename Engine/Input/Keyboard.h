#pragma once

#include <vector>

namespace zk {

// The few keys the game reads, as it reads them during a frame: a key went down in this frame.
// A window's key presses arrive by themselves (an SDL event watch, installed once SDL's events
// run, sees every press the back end pumps); tests and other feeds call KeyDown between frames.
// Held keys repeating are not presses.
class Keyboard {
public:
    enum class Key { Escape, P };

    static bool GetKeyDown(Key key);

    // Event side.
    static void KeyDown(Key key);
    static void BeginFrame();
    static void Reset();

private:
    static void WatchWindowEvents();

    static inline std::vector<Key> queued_;
    static inline std::vector<Key> down_;
};

}  // namespace zk
