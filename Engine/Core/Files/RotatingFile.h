#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zk {

// An append-only file of lines that never grows far past a size: once a line would take it past
// the limit, the file becomes "<name>.1" (replacing the one before) and a fresh file is begun,
// so at most two files' worth is kept. A file whose last line was torn off by a crash gets its
// line feed before anything is appended, so the next line never runs on from the torn one.
// The file is opened for each append: nothing is held open between lines. It is opened as one of
// the game's own files (OpenRegularFile): a link at its name is not followed, and a pipe or
// anything else but a regular file is refused without waiting.
class RotatingFile {
public:
    static constexpr std::uintmax_t kDefaultLimit = 1024 * 1024;

    explicit RotatingFile(std::filesystem::path file, std::uintmax_t limit = kDefaultLimit);

    // Appends `lines` (each ending with a line feed), creating the file's folder when missing.
    // Returns false when they could not be written; error() then says why.
    bool Append(std::string_view lines);
    // Why the last append failed, naming the file; empty after one that succeeded.
    const std::string& error() const { return error_; }

    const std::filesystem::path& path() const { return file_; }
    // Where the file goes when it is full.
    std::filesystem::path rotatedPath() const;

private:
    void AppendOrThrow(std::string_view lines);

    std::filesystem::path file_;
    std::uintmax_t limit_;
    // Set once an append has left the file ending with a line feed (or empty): only a file this
    // object has not written yet can hold a torn line, so its last byte is read no more.
    bool endsWithLineFeed_ = false;
    std::string error_;
};

}  // namespace zk
