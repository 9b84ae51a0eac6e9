#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

// Finds game files by their path below the asset folder. Folders are searched in order: the
// designer's override folder (--assets), the source tree's Assets/, the build's generated
// assets (music and sounds made at build time).
class Assets {
public:
    static void SetOverrideDir(std::filesystem::path dir);
    static void ClearOverrideDir();
    static void SetSearchDirs(std::vector<std::filesystem::path> dirs);
    static std::vector<std::filesystem::path> SearchDirs();

    // Null when no folder holds it, or when the name tries to leave the asset folders
    // (absolute, or with a ".." part): names come from files and flags.
    static std::optional<std::filesystem::path> Find(std::string_view relative);
    // Throws std::runtime_error naming the asset when it is missing or unreadable. Only a
    // regular file is read (a pipe would block the game), and only up to maxBytes.
    static std::string ReadText(std::string_view relative,
                                std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
};

}  // namespace zk
