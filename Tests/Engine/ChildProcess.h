#pragma once

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

// Runs part of a test in a forked child, which can give up root or lower its limits without
// changing the test process. The body returns what the test is to check, as JSON; a body that
// throws, dies or is still running after `timeoutSeconds` gives {"failure": "..."} instead.
inline nlohmann::json RunInChild(const std::function<nlohmann::json()>& body,
                                 unsigned timeoutSeconds = 10) {
    int channel[2];
    if (::pipe(channel) != 0) return {{"failure", "no pipe"}};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        ::alarm(timeoutSeconds);
        std::string result;
        try {
            result = body().dump();
        } catch (const std::exception& error) {
            result = nlohmann::json{{"failure", error.what()}}.dump();
        }
        for (std::size_t done = 0; done < result.size();) {
            const ssize_t written = ::write(channel[1], result.data() + done, result.size() - done);
            if (written <= 0) ::_exit(1);
            done += static_cast<std::size_t>(written);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string result;
    char buffer[4096];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
        result.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) {
        return {{"failure", "the child was killed by signal " + std::to_string(WTERMSIG(status)) +
                                (WTERMSIG(status) == SIGALRM ? " (it hung)" : "")}};
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {{"failure", "the child failed"}};
    return nlohmann::json::parse(result);
}

// Root may read and write anything: in a child, the permission tests run as "nobody" instead.
// Throws when that is not possible.
inline void GiveUpRoot() {
    if (::geteuid() != 0) return;
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr || ::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
        ::setuid(nobody->pw_uid) != 0) {
        throw std::runtime_error("cannot become the user nobody");
    }
}

// UndefinedBehaviorSanitizer checks memory through a pipe of its own: a sanitized process that
// runs out of descriptors reports false errors and stops.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitizersNeedDescriptors = true;
#elif defined(__has_feature)
inline constexpr bool kSanitizersNeedDescriptors = __has_feature(address_sanitizer);
#else
inline constexpr bool kSanitizersNeedDescriptors = false;
#endif

// From then on no descriptor can be opened, as with every one allowed by `ulimit -n` in use.
inline void UseUpDescriptors() {
    const int lowest = ::open("/dev/null", O_RDONLY);
    ::close(lowest);
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(lowest);
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
        throw std::runtime_error("cannot lower RLIMIT_NOFILE");
}
