/*
 * Builds whole-file reads and writes on POSIX calls, reporting failures by exception. A read goes
 * through OpenRegularFile and a size cap into one string. A write goes straight into a device or
 * pipe the player named, or else through Replace, which fills a temporary, syncs it, renames it
 * over the target and syncs the folder. That order matters: renaming before the data is synced
 * could leave the name on incomplete bytes after a crash.
 */
#include "Engine/Core/Files/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <stdexcept>
#include <system_error>

#include "Engine/Core/Files/DamagedFile.h"
#include "Engine/Core/Files/RegularFile.h"
#include "Engine/Core/Log.h"

namespace zk {

namespace {

// Takes the reason from errno, so it must run before anything that could overwrite it; descriptors
// are closed only as the exception unwinds, after errno was read.
[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& file) {
    throw std::system_error(errno, std::generic_category(),
                            std::string(action) + " " + file.string());
}

FileDescriptor Open(const std::filesystem::path& file, int flags) {
    FileDescriptor fd(::open(file.c_str(), flags | O_CLOEXEC, 0644));
    if (fd.get() < 0) Fail("cannot open", file);
    return fd;
}

void WriteAll(const FileDescriptor& out, std::string_view bytes,
              const std::filesystem::path& file) {
    // One write may take only part of the bytes: if 4 of 10 go out, the next round starts at the
    // fifth. An interrupted call wrote nothing and is simply repeated.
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

// Whatever is left at a temporary's name (a killed run's temporary, a link, a folder someone
// made) is not the game's to write through: it is removed, or set aside when it cannot be.
void ClearTemporaryName(const std::filesystem::path& temporary) {
    // unlink removes a link itself, not what it points to. A folder makes it fail, which leads to
    // the move below.
    if (::unlink(temporary.c_str()) == 0 || errno == ENOENT) return;
    try {
        const auto kept = SetAsideDamagedFile(temporary);
        Log::Error(temporary.string() + " was in the way of a write; kept as " + kept.string());
    } catch (const std::exception&) {
        // Creating the temporary then fails with the reason.
    }
}

void WriteTemporary(const std::filesystem::path& temporary, std::string_view bytes, mode_t mode) {
    ClearTemporaryName(temporary);
    // O_EXCL fails if something took the name after it was cleared. The mode applies from
    // creation, so an owner-only file is never readable by others for a moment.
    FileDescriptor out(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (out.get() < 0) {
        Fail("cannot create", temporary);
    }
    WriteAll(out, bytes, temporary);
    if (::fsync(out.get()) != 0 || !out.Close()) {
        Fail("cannot sync", temporary);
    }
}

// A rename changes the folder's entries, which syncing the file does not cover.
void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0 || ::fsync(dir.get()) != 0) {
        Fail("cannot sync folder", folder);
    }
}

// stat follows links, so a link to a device counts as one. A missing file or a folder gives false
// and leaves the write to Replace.
bool IsDeviceOrPipe(const std::filesystem::path& file) {
    struct stat target {};
    return ::stat(file.c_str(), &target) == 0 && !S_ISREG(target.st_mode) &&
           !S_ISDIR(target.st_mode);
}

void WriteInto(const std::filesystem::path& file, std::string_view bytes) {
    // Opened without waiting, so that a pipe nobody reads fails instead of hanging; the writes
    // themselves wait as usual.
    FileDescriptor out = Open(file, O_WRONLY | O_NONBLOCK);
    // Only O_NONBLOCK is cleared. Left on, a full pipe would fail with EAGAIN, which WriteAll
    // reports as an error.
    const int flags = ::fcntl(out.get(), F_GETFL);
    if (flags < 0 || ::fcntl(out.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        Fail("cannot open", file);
    }
    WriteAll(out, bytes, file);
    if (!out.Close()) {
        Fail("cannot write", file);
    }
}

// The suffix is added to the whole name ("a.json" becomes "a.json.tmp"), which keeps the temporary
// in the target's folder, as rename cannot cross file systems.
void Replace(const std::filesystem::path& file, std::string_view bytes, mode_t mode) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    try {
        WriteTemporary(temporary, bytes, mode);
        if (::rename(temporary.c_str(), file.c_str()) != 0) {
            Fail("cannot rename " + temporary.string() + " to", file);
        }
    } catch (const std::system_error&) {
        // A half-written temporary (disk full) would only take space from the next attempt.
        ::unlink(temporary.c_str());
        throw;
    }
    // Outside the try, because after the rename no temporary is left to remove. A bare "a.json"
    // has an empty parent path, which cannot be opened, so "." stands in.
    const std::filesystem::path folder = file.parent_path();
    SyncFolder(folder.empty() ? std::filesystem::path(".") : folder);
}

[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& reason) {
    throw std::runtime_error("cannot read " + file.string() + ": " + reason);
}

}  // namespace

std::optional<std::string> DurableFile::Read(const std::filesystem::path& file,
                                             std::size_t maxBytes, NamedBy namedBy) {
    // OpenRegularFile refuses a link at the name, so a player's path is resolved first.
    // weakly_canonical accepts a missing file, which still ends in nullopt.
    const std::optional<FileDescriptor> in = OpenRegularFile(
        namedBy == NamedBy::Player ? std::filesystem::weakly_canonical(file) : file, O_RDONLY);
    if (!in) return std::nullopt;
    struct stat info {};
    if (::fstat(in->get(), &info) != 0) {
        Fail("cannot read", file);
    }
    const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
    // Refuses before a byte is read; with a limit of 100, a file of 100 bytes passes and one of
    // 101 does not.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        Refuse(file, tooLarge);
    }
    std::string bytes;
    std::array<char, 8192> buffer{};
    for (;;) {
        const ssize_t got = ::read(in->get(), buffer.data(), buffer.size());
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

void DurableFile::Write(const std::filesystem::path& file, std::string_view bytes, NamedBy namedBy,
                        Access access) {
    if (namedBy == NamedBy::Player && IsDeviceOrPipe(file)) {
        WriteInto(file, bytes);
        return;
    }
    // The rename would replace whatever stands there; only a regular file is the game's.
    if (namedBy == NamedBy::Game) RequireRegularOrNothing(file);
    // The mode is that of the new temporary, so a replaced file does not keep its former
    // permissions.
    Replace(file, bytes, access == Access::OwnerOnly ? 0600 : 0644);
}

}  // namespace zk
