#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace zk {

// Reads the data-folder files that a later write would replace (the store, the leaderboards),
// telling content that is not valid (damage) from a file that could not be read at all, and
// keeps writes from destroying what the player has.
//
// A file that cannot be read (no descriptor left, no permission, not a regular file, too large)
// stays where it is: it is logged with the error, and every write is refused from then on, since
// it would replace progress nobody has seen. A damaged file is logged and moved aside as
// "<file>.damaged-<UTC time>"; when it cannot be moved, writes are refused too.
class WriteGuard {
public:
    // Larger files are refused unread: no real store or leaderboards file comes near it.
    static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

    // `what` names the kind of file in log lines ("store file", "leaderboards file"), and
    // `unsaved` what a refusal leaves unsaved ("progress is", "scores are").
    WriteGuard(std::string what, std::string unsaved);

    // The file's bytes; nothing when it does not exist or could not be read.
    std::optional<std::string> Read(const std::filesystem::path& file);
    // For a file whose bytes Read gave but that does not decode, `reason` saying why.
    void SetAside(const std::filesystem::path& file, const std::string& reason);
    // Whether `file` may be written; the first refusal is logged naming it.
    bool Allows(const std::filesystem::path& file);
    // True once writes are refused: nothing more is worth reading then.
    bool refuses() const { return refusal_.has_value(); }

private:
    void Refuse(const std::string& problem, std::string reason);

    std::string what_;
    std::string unsaved_;
    // Why nothing may be written, once something may not.
    std::optional<std::string> refusal_;
    bool refusalLogged_ = false;
};

}  // namespace zk
