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

struct Guard {
    Engine* engine = nullptr;
    // Xlib is SDL's to load; the handler is set through the library SDL loaded.
    void* xlib = nullptr;
    SetIOErrorHandler setHandler = nullptr;
    IOErrorHandler previous = nullptr;
};

// Process-wide: Xlib calls its handler with nothing of ours, so what the handler needs is
// reached from here while a DisplayLoss lives; it is emptied as the DisplayLoss goes.
Guard guard;

extern "C" int QuitOnDisplayLoss(Display*) {
    Log::Error("the connection to the display is lost: the game quits");
    guard.engine->Quit();
    if (guard.engine->hasUnsavedProgress())
        Log::Error("progress not saved: the store could not be written");
    // Returning would let Xlib call exit(), whose destructors and exit handlers (SDL's among
    // them) would ask more of the lost display; the system frees what the process holds.
    std::_Exit(1);
}

}  // namespace

DisplayLoss::DisplayLoss(Engine& engine) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    guard.xlib = SDL_LoadObject("libX11.so.6");
    if (!guard.xlib) return;
    guard.setHandler =
        reinterpret_cast<SetIOErrorHandler>(SDL_LoadFunction(guard.xlib, "XSetIOErrorHandler"));
    if (!guard.setHandler) return;
    guard.engine = &engine;
    guard.previous = guard.setHandler(QuitOnDisplayLoss);
}

DisplayLoss::~DisplayLoss() {
    if (guard.setHandler) guard.setHandler(guard.previous);
    if (guard.xlib) SDL_UnloadObject(guard.xlib);
    guard = {};
}

#else

DisplayLoss::DisplayLoss(Engine&) {}

DisplayLoss::~DisplayLoss() = default;

#endif

}  // namespace zk
