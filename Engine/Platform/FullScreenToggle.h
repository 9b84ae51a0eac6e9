#pragma once

#include <SDL.h>

namespace zk {

// Full screen on and off (F11). Where a window manager runs, SDL's desktop full screen asks it
// for the whole screen. An X server without one (a kiosk, a test display) never resizes the
// window, while SDL would go on drawing for the whole screen into it; there the window itself
// is made borderless and as large as its display, and given back its place and size after.
// Back-end private.
class FullScreenToggle {
public:
    explicit FullScreenToggle(SDL_Window* window) : window_(window) {}

    void Toggle();

private:
    void CoverDisplay();
    void Restore();

    SDL_Window* window_;
    // Set while the window covers its display by itself, without a window manager's help.
    bool covering_ = false;
    SDL_Rect windowed_{};
};

}  // namespace zk
