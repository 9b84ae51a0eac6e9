#pragma once

#include <SDL.h>

// A connection of its own to the X server, for a test thread acting as another client (a
// window over the game's, a reader of what the screen shows) while the game's thread runs or
// waits on its own connection. Kept apart from the tests because Xlib's macros clash with
// GoogleTest's names.
class XClient {
public:
    XClient();
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    // The colour shown at a pixel of a window, as ARGB.
    Uint32 Pixel(unsigned long window, int x, int y);
    // How many pixels of a rectangle of a window are near white.
    int NearWhiteIn(unsigned long window, const SDL_Rect& area);
    // Maps a white window over an area of the screen and gives it the keyboard focus.
    void Cover(const SDL_Rect& area);
    // Unmaps that window again, uncovering what lay under it.
    void Uncover();
    // Gives a window the keyboard focus.
    void Focus(unsigned long window);
    // The size of the first icon a window offers the window manager (_NET_WM_ICON); 0 x 0
    // without one.
    SDL_Point IconSize(unsigned long window);
    // The smallest size a window asks the window manager for; 0 x 0 when it asks none.
    SDL_Point MinimumSize(unsigned long window);

private:
    struct _XDisplay* display_;
    unsigned long cover_ = 0;
};
