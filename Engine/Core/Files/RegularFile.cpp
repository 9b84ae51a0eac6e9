#include "Engine/Core/Files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace zk {

namespace {

// What stands at a name that is not a regular file.
std::string WhatIs(mode_t mode) {
    if (S_ISLNK(mode)) return "is a link, which is not followed";
    if (S_ISDIR(mode)) return "is a folder, not a regular file";
    if (S_ISFIFO(mode)) return "is a pipe, not a regular file";
    if (S_ISSOCK(mode)) return "is a socket, not a regular file";
    return "is a device, not a regular file";
}

[[noreturn]] void Refuse(const std::filesystem::path& file, mode_t mode) {
    throw std::runtime_error(file.string() + " " + WhatIs(mode));
}

}  // namespace

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

bool FileDescriptor::Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
}

void RequireRegularOrNothing(const std::filesystem::path& file) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) Refuse(file, info.st_mode);
}

std::optional<FileDescriptor> OpenRegularFile(const std::filesystem::path& file, int flags,
                                              mode_t mode) {
    // Looked at first, so that opening never touches a device (some act on being opened).
    RequireRegularOrNothing(file);
    // O_NONBLOCK keeps a pipe swapped in from holding the open; a regular file ignores it.
    FileDescriptor fd(::open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode));
    if (fd.get() < 0) {
        if (errno == ENOENT && (flags & O_CREAT) == 0) return std::nullopt;
        const int error = errno;
        // Swapped in since it was looked at.
        RequireRegularOrNothing(file);
        throw std::system_error(error, std::generic_category(), "cannot open " + file.string());
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
    }
    if (!S_ISREG(info.st_mode)) Refuse(file, info.st_mode);
    return fd;
}

}  // namespace zk
