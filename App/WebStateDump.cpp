// The browser's form of --dump-store and --dump-scene: a page (or a test driving it) asks for
// the listings at any moment, as text, instead of reading them from standard output at exit;
// and for the text an object shows, which a test reads where a player would read the screen.
#include <emscripten.h>

#include <sstream>
#include <string>

#include "App/StateDump.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Render/Text.h"
#include "Engine/Store/Store.h"

namespace {

const char* Kept(const std::ostringstream& out) {
    // Process-wide: the text handed back to the page lives until the next call, whichever run
    // answers it (the page asks before the first run and after the last).
    static std::string text;
    text = out.str();
    return text.c_str();
}

}  // namespace

extern "C" {

// Empty before the first scene is loaded.
EMSCRIPTEN_KEEPALIVE const char* zelvik_dump_scene() {
    std::ostringstream out;
    if (zk::Engine* engine = zk::Engine::CurrentOrNull()) StateDump::Scene(*engine, out);
    return Kept(out);
}

EMSCRIPTEN_KEEPALIVE const char* zelvik_dump_store() {
    std::ostringstream out;
    if (const zk::Store* store = zk::Store::Active()) StateDump::Store(*store, out);
    return Kept(out);
}

// The text shown by the live object at `path` (as --dump-scene names it); empty when there is
// none.
EMSCRIPTEN_KEEPALIVE const char* zelvik_text(const char* path) {
    std::ostringstream out;
    if (zk::Engine* engine = zk::Engine::CurrentOrNull()) {
        for (const zk::GameObject* object : engine->world().liveObjects()) {
            if (object->path() == path && !object->pendingDestroy()) out << zk::GetText(*object);
        }
    }
    return Kept(out);
}

}  // extern "C"
