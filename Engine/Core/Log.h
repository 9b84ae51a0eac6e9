#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Files/RotatingFile.h"

namespace zk {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The engine's log: lines go to standard error (unless echo is off), to the data folder's log
// file when one is open, and to the innermost live LogCapture. Main thread only.
class Log {
public:
    // Longer texts keep their first bytes (whole UTF-8 characters) and say how many were left out.
    static constexpr std::size_t kMaxLineBytes = 4096;

    // The text is recorded as given, up to kMaxLineBytes; only the stderr and file renderings
    // mark error lines.
    static void Info(std::string_view text);
    static void Error(std::string_view text);
    // Appends to this file as well, creating its parent folders, and moves it to "<file>.1" once
    // it would pass `limit` bytes (RotatingFile). Replaces any open file. A file that cannot be
    // appended to (a pipe, a link, a read-only folder, a full disk) is logged once, and again
    // once it can be; each line is tried on it meanwhile.
    static void OpenFile(const std::filesystem::path& file,
                         std::uintmax_t limit = RotatingFile::kDefaultLimit);
    static void CloseFile();
    static void SetEcho(bool toStderr);

private:
    static void Write(LogLevel level, std::string_view text);
};

// Records every line logged while it is alive. Captures nest: only the innermost one records.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const;
    // Number of lines of this level whose text is exactly the given one.
    int count(LogLevel level, std::string_view text) const;
    bool contains(LogLevel level, std::string_view text) const;

private:
    friend class Log;
    std::vector<LogLine> lines_;
    LogCapture* outer_;
};

}  // namespace zk
