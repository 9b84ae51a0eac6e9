// The browser's form of --dump-store and --dump-scene: a page (or a test driving it) asks for
// the listings at any moment, as text, instead of reading them from standard output at exit.
#include <emscripten.h>

#include <sstream>
#include <string>

#include "App/StateDump.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Store/Store.h"

namespace {

const char* Kept(const std::ostringstream& out) {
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

}  // extern "C"
