#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace zk {

// Whole-file reads and crash-safe whole-file writes. Failures throw std::runtime_error (a
// std::system_error for the system's own errors) whose message names the file.
class DurableFile {
public:
    static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();
    // Who may read a file written anew: everyone, or its owner alone (a file holding a secret).
    enum class Access { Everyone, OwnerOnly };

    // Who chose the name of a file. The game's own files (the data folder's) are only ever
    // regular files it made: a link or anything else at their names is refused, never followed,
    // read or written into. A file the player or a designer handed the game (a screenshot, a
    // replay, assets) may be reached through a link, and a device or pipe such as /dev/stdout is
    // written into.
    enum class NamedBy { Game, Player };

    // The file's bytes, or nothing when the file does not exist. Only a regular file of at most
    // maxBytes is read, opened as one of the game's own (OpenRegularFile): a pipe, a device or a
    // folder throws at once instead of blocking or being read without end, and so does a link,
    // unless the player named the file, when the link is followed to what it names.
    static std::optional<std::string> Read(const std::filesystem::path& file,
                                           std::size_t maxBytes = kNoLimit,
                                           NamedBy namedBy = NamedBy::Game);
    // Writes "<file>.tmp" in the same folder, syncs it, renames it over the file and syncs the
    // folder, so that after a crash the file holds either its old or its new bytes. On failure the
    // file is left as it was. The temporary is always a new file: whatever is left at its name
    // is removed first, or moved aside as a damaged file when it cannot be (a folder), so a link
    // there is never followed and a leftover never blocks the write.
    static void Write(const std::filesystem::path& file, std::string_view bytes,
                      NamedBy namedBy = NamedBy::Game, Access access = Access::Everyone);
};

}  // namespace zk
