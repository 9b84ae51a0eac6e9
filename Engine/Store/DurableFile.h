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

    // The file's bytes, or nothing when the file does not exist. Only a regular file (or a link
    // to one) of at most maxBytes is read: a pipe, a device or a folder throws at once instead
    // of blocking or reading without end.
    static std::optional<std::string> Read(const std::filesystem::path& file,
                                           std::size_t maxBytes = kNoLimit);
    // Writes "<file>.tmp" in the same folder, syncs it, renames it over the file and syncs the
    // folder, so that after a crash the file holds either its old or its new bytes. On failure the
    // file is left as it was. The temporary is always a new file (a stale one is removed first),
    // so a link left in its place is never followed. A device or pipe (such as /dev/stdout)
    // cannot be replaced: the bytes are written into it, every write checked.
    static void Write(const std::filesystem::path& file, std::string_view bytes,
                      Access access = Access::Everyone);
};

}  // namespace zk
