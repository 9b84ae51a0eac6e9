#include "Engine/Core/Log.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <utility>

#include "Engine/Core/Files/RotatingFile.h"

namespace zk {

namespace {

struct LogState {
    bool echo = true;
    std::optional<RotatingFile> file;
    // Set while appends to the file fail, so that the failure is said once, not for every line.
    bool fileFailing = false;
    LogCapture* capture = nullptr;
};

// Deliberately never destroyed, so lines logged from static destructors still find it.
LogState& State() {
    // Process-wide: the server, the tools and the game before and after its runs all log; the
    // file and the captures are set by whoever holds them, not by a run.
    static LogState* state = new LogState;
    return *state;
}

// Each line is tried on the file: one that cannot be written now (a full disk) may be later.
void AppendToFile(LogState& state, const std::string& rendered) {
    if (state.file->Append(rendered)) {
        if (std::exchange(state.fileFailing, false)) Log::Info("the log file is written again");
        return;
    }
    if (std::exchange(state.fileFailing, true)) return;
    Log::Error("the log file cannot be written (" + state.file->error() +
               "): its lines go to standard error only until it can be");
}

bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// A message quoting a damaged file can be as long as the file; the start tells what went wrong.
std::string Shortened(std::string_view text) {
    if (text.size() <= Log::kMaxLineBytes) return std::string(text);
    // Steps back while the first dropped byte continues a character, so none is cut in half. A
    // text of 5000 ASCII bytes keeps 4096 and ends in " [904 more bytes left out]".
    std::size_t kept = Log::kMaxLineBytes;
    while (kept > 0 && IsUtf8Continuation(text[kept])) --kept;
    return std::string(text.substr(0, kept)) + " [" + std::to_string(text.size() - kept) +
           " more bytes left out]";
}

std::string Rendered(LogLevel level, std::string_view text) {
    return (level == LogLevel::Error ? "error: " : "") + std::string(text) + '\n';
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }

void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::OpenFile(const std::filesystem::path& file, std::uintmax_t limit) {
    LogState& state = State();
    state.file.emplace(file, limit);
    state.fileFailing = false;
    AppendToFile(state, "");
}

void Log::CloseFile() { State().file.reset(); }

void Log::SetEcho(bool toStderr) { State().echo = toStderr; }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    const std::string line = Shortened(text);
    if (state.capture != nullptr) {
        state.capture->lines_.push_back({level, line});
    }
    if (state.echo) {
        std::cerr << Rendered(level, line) << std::flush;
    }
    if (state.file) AppendToFile(state, Rendered(level, line));
}

// Captures form a chain through outer_, so they must end in the reverse order of their creation.
LogCapture::LogCapture() : outer_(State().capture) { State().capture = this; }

LogCapture::~LogCapture() { State().capture = outer_; }

const std::vector<LogLine>& LogCapture::lines() const { return lines_; }

int LogCapture::count(LogLevel level, std::string_view text) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.level == level && line.text == text;
    }));
}

bool LogCapture::contains(LogLevel level, std::string_view text) const {
    return count(level, text) > 0;
}

}  // namespace zk
