#include "ShownPixel.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>

// SDL numbers windows from 1 as they are made; the tests close each before the next opens.
SDL_Window* GameWindow() {
    for (Uint32 id = 1; id < 1u << 16; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    }
    return nullptr;
}

unsigned long GameWindowId() {
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    SDL_Window* const window = GameWindow();
    if (!window || !SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return 0;
    return wm.info.x11.window;
}

Uint32 ShownPixel(int x, int y) {
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    SDL_Window* const window = GameWindow();
    if (!window || !SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) {
        return 0;
    }
    // The copies to the window travel on the same connection; a round trip puts them first.
    XSync(wm.info.x11.display, False);
    // Asking for a pixel outside the window is an X error, which would end the test run.
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(wm.info.x11.display, wm.info.x11.window, &attributes) || x < 0 ||
        y < 0 || x >= attributes.width || y >= attributes.height) {
        return 0;
    }
    XImage* image =
        XGetImage(wm.info.x11.display, wm.info.x11.window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return 0xFF000000u | static_cast<Uint32>(pixel & 0xFFFFFFu);
}
