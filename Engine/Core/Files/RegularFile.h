#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace zk {

// An open file descriptor, closed on every path out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    // Closing can report a deferred write error, so it is checked where the bytes matter.
    bool Close();

private:
    int fd_;
};

// Opens one of the game's own files (those of the data folder), which are only ever regular
// files it made. A link at the name is never followed, a pipe is never waited on, and anything
// but a regular file (a folder, a pipe, a device) is refused before it is opened, then checked
// again on what was opened, so nothing swapped in between is used either.
//
// `flags` are open(2)'s access and creation flags. Returns nothing when the file does not exist
// and `flags` do not create it. Throws, naming the file, std::runtime_error for anything but a
// regular file and std::system_error for the system's own errors.
std::optional<FileDescriptor> OpenRegularFile(const std::filesystem::path& file, int flags,
                                              mode_t mode = 0644);

// Throws std::runtime_error saying what stands at `file` ("<file> is a pipe, not a regular file")
// unless it is a regular file or nothing. A link there is not followed.
void RequireRegularOrNothing(const std::filesystem::path& file);

}  // namespace zk
