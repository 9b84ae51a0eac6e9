#include "Engine/Services/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "Engine/Core/Log.h"

extern char** environ;

namespace zk {

namespace {

// The opener may outlive the call by far (it can stay until the browser closes); a detached
// waiter collects its exit so it leaves no zombie behind.
void ReapInBackground(pid_t child) {
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace

bool OpenWebAddress(const std::string& opener, const std::string& url) {
    std::string program = opener;
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Error("open url: cannot start " + program + " for " + url + ": " +
                   std::strerror(error));
        return false;
    }
    ReapInBackground(child);
    Log::Info("open url: started " + program + " for " + url);
    return true;
}

}  // namespace zk
