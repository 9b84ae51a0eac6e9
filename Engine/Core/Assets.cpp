/*
 * Resolves asset names to files by trying an ordered list of folders held in one process-wide
 * state. The setters change that state, SearchDirs flattens it into a list, Find takes the first
 * regular file on that list, and ReadText loads what Find returns. Nothing is cached, so a changed
 * folder takes effect at the next lookup.
 */
#include "Engine/Core/Assets.h"

#include <stdexcept>

#include "Engine/Core/Files/DurableFile.h"

namespace zk {

namespace fs = std::filesystem;

namespace {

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
    // Process-wide: the server and the tools find assets outside any run, and a run's files
    // are found before its engine is made. App sets the override folder for its run and clears
    // it as the run ends.
    static SearchPath state;
    return state;
}

// Compares whole path parts, so "a/../b" is refused even though it would end inside the folder,
// while a file named "a..b" passes.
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
        // With an error code the test reports a missing folder as false instead of throwing, so
        // the search moves on to the next one.
        std::error_code ec;
        fs::path candidate = dir / rel;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::string Assets::ReadText(std::string_view relative, std::size_t maxBytes) {
    const auto path = Find(relative);
    // No file found and an empty result from the read meet in the same empty optional, so the
    // caller gets one error for both.
    std::optional<std::string> text =
        path ? DurableFile::Read(*path, maxBytes, DurableFile::NamedBy::Player) : std::nullopt;
    if (!text) throw std::runtime_error("asset not found: " + std::string(relative));
    return *std::move(text);
}

}  // namespace zk
