/*
 * Writes the store's entries and the scene's objects as tab-separated text. Both listings pass
 * their free text through one escaping step and write to the stream they are given.
 */
#include "App/StateDump.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "Engine/Core/GameObject.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Store/Store.h"

namespace {

// The backslash is escaped too, so a real tab (\t) and a typed backslash followed by t (\\t) stay
// distinct.
std::string Escaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '\n':
                escaped += "\\n";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string Coordinate(float value) {
    // The largest float needs 39 digits, so with sign, point, three decimals and the final zero 45
    // characters suffice.
    char text[48];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
    const std::string_view written = text;
    // Small negatives round to this form: -0.0004 would print as "-0.000".
    return written == "-0.000" ? "0.000" : std::string(written);
}

}  // namespace

void StateDump::Store(const zk::Store& store, std::ostream& out) {
    for (const zk::StoreEntry& entry : store.Entries()) {
        out << Escaped(entry.key) << '\t' << zk::StoreTypeName(zk::TypeOf(entry.value)) << '\t'
            << Escaped(zk::FormatStoreValue(entry.value)) << '\n';
    }
}

void StateDump::Scene(zk::Engine& engine, std::ostream& out) {
    out << Escaped(engine.sceneName()) << '\n';
    for (const zk::GameObject* object : engine.world().liveObjects()) {
        // Objects already marked for destruction are still in the list but do not belong in it.
        if (object->pendingDestroy()) continue;
        const zk::Vec3 p = object->transform().position();
        out << Escaped(object->path()) << '\t' << Escaped(object->tag()) << '\t'
            << (object->activeInHierarchy() ? 1 : 0) << '\t' << Coordinate(p.x) << ','
            << Coordinate(p.y) << ',' << Coordinate(p.z) << '\n';
    }
}
