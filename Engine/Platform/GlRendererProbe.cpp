/*
 * Starts the helper with its standard output on a pipe and later reads one line from it. The
 * constructor never waits for the answer; Answer does, up to a time limit. A helper that could not
 * be started leaves answer_ at -1, so Answer returns null at once.
 */
#include "Engine/Platform/GlRendererProbe.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "Engine/Core/Log.h"

namespace zk {

namespace {

// The helper program (Tools/GlRendererName), beside the running program.
constexpr const char* kHelper = "zelvik-gl-renderer";
// A driver that takes longer than this to start is left to the window: it keeps OpenGL.
constexpr std::chrono::milliseconds kAnswerTimeout{3000};

std::filesystem::path HelperPath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path() / kHelper;
}

}  // namespace

GlRendererProbe::GlRendererProbe() {
    const std::string helper = HelperPath().string();
    int ends[2];
    if (helper.empty() || pipe2(ends, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate made as standard output is not close-on-exec, so the helper keeps it while
    // both original pipe ends close.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    char* const argv[] = {const_cast<char*>(kHelper), nullptr};
    pid_t child = -1;
    const int error = posix_spawn(&child, helper.c_str(), &actions, nullptr, argv, environ);
    if (error == 0) {
        child_ = child;
        answer_ = ends[0];
    } else {
        Log::Info("cannot start " + helper + ": " + std::strerror(error));
        close(ends[0]);
    }
    posix_spawn_file_actions_destroy(&actions);
    // With the write end still open here, read would never see the end of the pipe when the helper
    // exits without answering.
    close(ends[1]);
}

GlRendererProbe::~GlRendererProbe() {
    if (answer_ >= 0) close(answer_);
    if (child_ > 0) {
        // Killed first, so that waitpid cannot hang on a helper stuck in its driver; waitpid then
        // clears the dead process away.
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
}

std::optional<std::string> GlRendererProbe::Answer() {
    // Set once for all rounds: if the first piece takes 1000 ms, 2000 ms are left for the rest.
    const auto deadline = std::chrono::steady_clock::now() + kAnswerTimeout;
    std::string answer;
    while (answer_ >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd ready{answer_, POLLIN, 0};
        const int polled = poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) break;
        char chunk[256];
        const ssize_t n = read(answer_, chunk, sizeof chunk);
        if (n <= 0) break;
        answer.append(chunk, static_cast<std::size_t>(n));
        // An answer may come in pieces and counts only once its newline is there; a pipe that ends
        // earlier gives null.
        if (answer.back() == '\n') {
            answer.pop_back();
            return answer;
        }
    }
    return std::nullopt;
}

}  // namespace zk
