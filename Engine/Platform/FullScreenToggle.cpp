/*
 * Switches a window between its normal state and full screen, by SDL's desktop mode or by
 * stretching the borderless window over its display. Which way is taken depends on whether the X
 * server's root window names a window manager; on other systems SDL's way is used. The way back
 * follows the state the window is in, so the window manager is looked for only on the way in.
 */
#include "Engine/Platform/FullScreenToggle.h"

#include <SDL_syswm.h>

#include <string>

#include "Engine/Core/WarnOnce.h"

namespace zk {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// Xlib is SDL's to load; the few calls asked of it here are taken from the library SDL loaded.
bool X11HasWindowManager(Display* display) {
    // Loading a library that is already loaded only raises its use count, which the unload at the
    // end lowers again.
    void* xlib = SDL_LoadObject("libX11.so.6");
    // When Xlib or one of its functions cannot be found, a window manager is assumed and SDL does
    // the switch.
    if (!xlib) return true;
    using InternAtom = Atom (*)(Display*, const char*, Bool);
    using GetProperty = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*,
                                unsigned long*, unsigned long*, unsigned char**);
    using Free = int (*)(void*);
    const auto intern = reinterpret_cast<InternAtom>(SDL_LoadFunction(xlib, "XInternAtom"));
    const auto get = reinterpret_cast<GetProperty>(SDL_LoadFunction(xlib, "XGetWindowProperty"));
    const auto release = reinterpret_cast<Free>(SDL_LoadFunction(xlib, "XFree"));
    bool found = true;
    if (intern && get && release) {
        // An EWMH window manager names its check window on the root window.
        const Atom check = intern(display, "_NET_SUPPORTING_WM_CHECK", True);
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char* value = nullptr;
        // The atom is looked up without being created, so None means nobody has named it on this
        // server. A missing property still returns Success, hence the test of count.
        found = check != None &&
                get(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType, &type,
                    &format, &count, &left, &value) == Success &&
                count > 0;
        if (value) release(value);
    }
    SDL_UnloadObject(xlib);
    return found;
}
#endif

// Whether the windowing system resizes a window asked to go full screen.
bool HasWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo wm;
    // SDL compares this version with its own before it fills in the structure, so it must be set
    // first.
    SDL_VERSION(&wm.version);
    if (SDL_GetWindowWMInfo(window, &wm) && wm.subsystem == SDL_SYSWM_X11) {
        return X11HasWindowManager(wm.info.x11.display);
    }
#else
    (void)window;
#endif
    return true;
}

}  // namespace

void FullScreenToggle::Toggle() {
    // A covering window lacks SDL's full-screen flag. Were this not asked first, a second toggle
    // would cover the display again and save its size as the windowed one.
    if (covering_) {
        Restore();
    } else if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) {
        SDL_SetWindowFullscreen(window_, 0);
    } else if (HasWindowManager(window_)) {
        if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            WarnOnce(std::string("full screen is not available: ") + SDL_GetError());
        }
    } else {
        CoverDisplay();
    }
}

void FullScreenToggle::CoverDisplay() {
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) != 0) {
        WarnOnce(std::string("full screen is not available: ") + SDL_GetError());
        // covering_ stays false here, so the next toggle tries again.
        return;
    }
    // Saved before anything changes, as Restore has no other record of the window's place and
    // size.
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
    covering_ = true;
}

void FullScreenToggle::Restore() {
    covering_ = false;
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
}

}  // namespace zk
