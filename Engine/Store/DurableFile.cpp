#include "Engine/Store/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <stdexcept>
#include <system_error>

namespace zk {

namespace {

[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& file) {
    throw std::system_error(errno, std::generic_category(),
                            std::string(action) + " " + file.string());
}

// Closes on every path out, so a failed write does not leak the descriptor.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& file, int flags, mode_t mode = 0644)
        : fd_(::open(file.c_str(), flags, mode)) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    // Closing can report a deferred write error, so it is checked where the bytes matter.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

void WriteAll(const Descriptor& out, std::string_view bytes, const std::filesystem::path& file) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(out.get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            Fail("cannot write", file);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void WriteTemporary(const std::filesystem::path& temporary, std::string_view bytes, mode_t mode) {
    // Whatever is left at that name (a killed run's temporary, or a link someone put there) is
    // removed rather than written through; a new file is then made or nothing is.
    ::unlink(temporary.c_str());
    Descriptor out(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (out.get() < 0) {
        Fail("cannot create", temporary);
    }
    WriteAll(out, bytes, temporary);
    if (::fsync(out.get()) != 0 || !out.Close()) {
        Fail("cannot sync", temporary);
    }
}

void SyncFolder(const std::filesystem::path& folder) {
    Descriptor dir(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir.get() < 0 || ::fsync(dir.get()) != 0) {
        Fail("cannot sync folder", folder);
    }
}

bool IsDeviceOrPipe(const std::filesystem::path& file) {
    struct stat target {};
    return ::stat(file.c_str(), &target) == 0 && !S_ISREG(target.st_mode) &&
           !S_ISDIR(target.st_mode);
}

void WriteInto(const std::filesystem::path& file, std::string_view bytes) {
    // Opened without waiting, so that a pipe nobody reads fails instead of hanging; the writes
    // themselves wait as usual.
    Descriptor out(file, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (out.get() < 0) {
        Fail("cannot open", file);
    }
    const int flags = ::fcntl(out.get(), F_GETFL);
    if (flags < 0 || ::fcntl(out.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        Fail("cannot open", file);
    }
    WriteAll(out, bytes, file);
    if (!out.Close()) {
        Fail("cannot write", file);
    }
}

[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& reason) {
    throw std::runtime_error("cannot read " + file.string() + ": " + reason);
}

}  // namespace

std::optional<std::string> DurableFile::Read(const std::filesystem::path& file,
                                             std::size_t maxBytes) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer that may never come.
    Descriptor in(file, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in.get() < 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        Fail("cannot open", file);
    }
    struct stat info {};
    if (::fstat(in.get(), &info) != 0) {
        Fail("cannot read", file);
    }
    if (!S_ISREG(info.st_mode)) {
        Refuse(file, "not a regular file");
    }
    const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        Refuse(file, tooLarge);
    }
    std::string bytes;
    std::array<char, 8192> buffer{};
    for (;;) {
        const ssize_t got = ::read(in.get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            Fail("cannot read", file);
        }
        if (got == 0) {
            return bytes;
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
        // A file still growing while it is read.
        if (bytes.size() > maxBytes) {
            Refuse(file, tooLarge);
        }
    }
}

void DurableFile::Write(const std::filesystem::path& file, std::string_view bytes, Access access) {
    if (IsDeviceOrPipe(file)) {
        WriteInto(file, bytes);
        return;
    }
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    try {
        WriteTemporary(temporary, bytes, access == Access::OwnerOnly ? 0600 : 0644);
        if (::rename(temporary.c_str(), file.c_str()) != 0) {
            Fail("cannot rename " + temporary.string() + " to", file);
        }
    } catch (const std::system_error&) {
        // A half-written temporary (disk full) would only take space from the next attempt.
        ::unlink(temporary.c_str());
        throw;
    }
    const std::filesystem::path folder = file.parent_path();
    SyncFolder(folder.empty() ? std::filesystem::path(".") : folder);
}

}  // namespace zk
