#include "ShownPixel.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>

Uint32 ShownPixel(int x, int y) {
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &wm) || wm.subsystem != SDL_SYSWM_X11) {
        return 0;
    }
    // The copies to the window travel on the same connection; a round trip puts them first.
    XSync(wm.info.x11.display, False);
    XImage* image =
        XGetImage(wm.info.x11.display, wm.info.x11.window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return 0xFF000000u | static_cast<Uint32>(pixel & 0xFFFFFFu);
}
