/*
 * Appends lines to a file that is opened anew each time and moved to a ".1" name when the next
 * lines would pass the limit. Append wraps AppendOrThrow, turning exceptions into error_ and a
 * false result. endsWithLineFeed_ carries over between calls and spares the check for a torn last
 * line.
 */
#include "Engine/Core/Files/RotatingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "Engine/Core/Files/RegularFile.h"

namespace zk {

namespace {

// Needs a size above 0. A failed read counts as a line feed, so none is added.
bool EndsWithLineFeed(const FileDescriptor& file, off_t size) {
    char last = '\n';
    return ::pread(file.get(), &last, 1, size - 1) != 1 || last == '\n';
}

off_t SizeOf(const FileDescriptor& file) {
    struct stat info {};
    return ::fstat(file.get(), &info) == 0 ? info.st_size : 0;
}

bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

RotatingFile::RotatingFile(std::filesystem::path file, std::uintmax_t limit)
    : file_(std::move(file)), limit_(limit) {}

std::filesystem::path RotatingFile::rotatedPath() const {
    std::filesystem::path rotated = file_;
    rotated += ".1";
    return rotated;
}

bool RotatingFile::Append(std::string_view lines) {
    try {
        AppendOrThrow(lines);
        error_.clear();
        return true;
    } catch (const std::exception& e) {
        error_ = e.what();
        // A failed write may have stopped mid-line, so the next append checks the last byte again.
        endsWithLineFeed_ = false;
        return false;
    }
}

void RotatingFile::AppendOrThrow(std::string_view lines) {
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    constexpr int kFlags = O_RDWR | O_APPEND | O_CREAT;
    FileDescriptor file = *OpenRegularFile(file_, kFlags);
    const off_t size = SizeOf(file);
    bool torn = size > 0 && !endsWithLineFeed_ && !EndsWithLineFeed(file, size);
    // With limit 100, size 90 and 10 new bytes, the file stays; a torn line adds 1, and 101
    // rotates it. An empty file never rotates, and if the rename fails the lines go into the old
    // file.
    if (size > 0 && std::uintmax_t(size) + (torn ? 1 : 0) + lines.size() > limit_ &&
        ::rename(file_.c_str(), rotatedPath().c_str()) == 0) {
        // The old descriptor still points at the renamed file.
        file = *OpenRegularFile(file_, kFlags);
        torn = false;
    }
    if ((torn && !WriteAll(file, "\n")) || !WriteAll(file, lines)) {
        throw std::system_error(errno, std::generic_category(), "cannot write " + file_.string());
    }
    endsWithLineFeed_ = lines.empty() || lines.back() == '\n';
}

}  // namespace zk
