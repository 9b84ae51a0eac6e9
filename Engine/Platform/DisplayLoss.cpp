#include "Engine/Platform/DisplayLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdlib>
#include <cstring>

#include "Engine/Core/Log.h"
#include "Engine/Loop/Engine.h"

namespace zk {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

using IOErrorHandler = int (*)(Display*);
using SetIOErrorHandler = IOErrorHandler (*)(IOErrorHandler);

// Of the process: Xlib calls its handler with nothing of ours, so what the handler needs is
// reached from here while a DisplayLoss lives, and put back as it goes.
Engine* guarded = nullptr;
// Xlib is SDL's to load; the handler is set through the library SDL loaded.
void* xlib = nullptr;
SetIOErrorHandler setHandler = nullptr;
IOErrorHandler previous = nullptr;

extern "C" int QuitOnDisplayLoss(Display*) {
    Log::Error("the connection to the display is lost: the game quits");
    guarded->Quit();
    if (guarded->hasUnsavedProgress())
        Log::Error("progress not saved: the store could not be written");
    // Returning would let Xlib call exit(), whose destructors and exit handlers (SDL's among
    // them) would ask more of the lost display; the system frees what the process holds.
    std::_Exit(1);
}

}  // namespace

DisplayLoss::DisplayLoss(Engine& engine) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    xlib = SDL_LoadObject("libX11.so.6");
    if (!xlib) return;
    setHandler = reinterpret_cast<SetIOErrorHandler>(SDL_LoadFunction(xlib, "XSetIOErrorHandler"));
    if (!setHandler) return;
    guarded = &engine;
    previous = setHandler(QuitOnDisplayLoss);
}

DisplayLoss::~DisplayLoss() {
    if (setHandler) setHandler(previous);
    if (xlib) SDL_UnloadObject(xlib);
    guarded = nullptr;
    setHandler = nullptr;
    xlib = nullptr;
}

#else

DisplayLoss::DisplayLoss(Engine&) {}

DisplayLoss::~DisplayLoss() = default;

#endif

}  // namespace zk
