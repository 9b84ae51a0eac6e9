/*
 * Each Append checks the file's size and last line, moves a full file aside, then writes and
 * flushes.
 */
#include "Engine/Core/RotatingFile.h"

#include <fstream>
#include <system_error>

namespace zk {

namespace {

bool EndsWithLineFeed(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Stays a line feed when nothing can be read, so an unreadable file does not count as torn.
    char last = '\n';
    in.seekg(-1, std::ios::end);
    in.get(last);
    return last == '\n';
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
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    const std::uintmax_t size = std::filesystem::file_size(file_, error);
    const bool grown = !error && size > 0;
    bool torn = grown && !endsWithLineFeed_ && !EndsWithLineFeed(file_);
    // With a limit of 100, a file of 95 bytes takes 5 more but is moved aside for 6.
    if (grown && size + (torn ? 1 : 0) + lines.size() > limit_) {
        std::filesystem::rename(file_, rotatedPath(), error);
        // After a successful move the new file has no torn line; after a failed one, appending
        // continues in the old file.
        torn = torn && error;
    }
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    if (torn) out << '\n';
    out << lines;
    out.flush();
    const bool written = static_cast<bool>(out);
    endsWithLineFeed_ = written && (lines.empty() || lines.back() == '\n');
    return written;
}

}  // namespace zk
