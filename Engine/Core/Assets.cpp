/*
 * Resolves relative asset names against an ordered list of folders, where the first regular file
 * found wins. The override folder goes ahead of the others, so it can replace single files while
 * the rest still come from the usual places. The list is one process-wide state, and a change
 * applies from the next lookup.
 */
#include "Engine/Core/Assets.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zk {

namespace fs = std::filesystem;

namespace {

// With neither macro defined the list is empty, and nothing is found until a folder is set.
std::vector<fs::path> DefaultDirs() {
    std::vector<fs::path> dirs;
#ifdef ZELVIK_SOURCE_DIR
    dirs.emplace_back(fs::path(ZELVIK_SOURCE_DIR) / "Assets");
#endif
#ifdef ZELVIK_BINARY_DIR
    dirs.emplace_back(fs::path(ZELVIK_BINARY_DIR) / "generated-assets");
#endif
    return dirs;
}

struct SearchPath {
    std::optional<fs::path> overrideDir;
    std::vector<fs::path> dirs = DefaultDirs();
};

SearchPath& State() {
    static SearchPath state;
    return state;
}

// Joining an absolute path to a folder would discard the folder, so such names are refused. Parts
// are compared as written: "a/../b" is refused too, although it would end up inside.
bool StaysInside(const fs::path& relative) {
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    for (const auto& part : relative) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

void Assets::SetOverrideDir(fs::path dir) { State().overrideDir = std::move(dir); }

void Assets::ClearOverrideDir() { State().overrideDir.reset(); }

void Assets::SetSearchDirs(std::vector<fs::path> dirs) { State().dirs = std::move(dirs); }

std::vector<fs::path> Assets::SearchDirs() {
    std::vector<fs::path> all;
    if (State().overrideDir) all.push_back(*State().overrideDir);
    all.insert(all.end(), State().dirs.begin(), State().dirs.end());
    return all;
}

std::optional<fs::path> Assets::Find(std::string_view relative) {
    const fs::path rel(relative);
    if (!StaysInside(rel)) return std::nullopt;
    for (const auto& dir : SearchDirs()) {
        // With an error code, a folder that is missing or unreadable counts as not having the
        // file, instead of throwing.
        std::error_code ec;
        fs::path candidate = dir / rel;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::string Assets::ReadText(std::string_view relative) {
    const auto path = Find(relative);
    if (!path) throw std::runtime_error("asset not found: " + std::string(relative));
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit of the output stream, not of the input, so it reads as an
    // empty string.
    if (!in && !in.eof()) throw std::runtime_error("cannot read " + path->string());
    return text.str();
}

}  // namespace zk
