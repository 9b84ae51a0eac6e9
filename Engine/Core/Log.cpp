#include "Engine/Core/Log.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <system_error>

namespace zk {

namespace {

struct LogState {
    bool echo = true;
    std::ofstream file;
    LogCapture* capture = nullptr;
};

// Deliberately never destroyed, so lines logged from static destructors still find it.
LogState& State() {
    static LogState* state = new LogState;
    return *state;
}

void Render(std::ostream& out, LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) {
        out << "error: ";
    }
    out << text << '\n';
    out.flush();
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }

void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::OpenFile(const std::filesystem::path& file) {
    LogState& state = State();
    state.file.close();
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    state.file.clear();
    state.file.open(file, std::ios::app);
    if (!state.file) {
        Error("cannot open log file " + file.string());
    }
}

void Log::CloseFile() { State().file.close(); }

void Log::SetEcho(bool toStderr) { State().echo = toStderr; }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    if (state.capture != nullptr) {
        state.capture->lines_.push_back({level, std::string(text)});
    }
    if (state.echo) {
        Render(std::cerr, level, text);
    }
    if (state.file.is_open()) {
        Render(state.file, level, text);
    }
}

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
