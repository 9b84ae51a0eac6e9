#include "Engine/Services/Device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "Engine/Core/Log.h"
#include "Engine/Store/Moment.h"
#include "Engine/Store/SystemTimeZone.h"

extern char** environ;

namespace zk {

namespace {

struct DeviceState {
    bool reachable = true;
    std::function<std::int64_t()> clock;
    std::shared_ptr<const TimeZone> zone;
    std::string opener = "xdg-open";
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

const TimeZone& SystemZone() {
    static const SystemTimeZone zone;
    return zone;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return p == (t >= 'A' && t <= 'Z' ? static_cast<char>(t - 'A' + 'a') : t);
           });
}

// An http or https address with a host, in printable ASCII only: nothing an opener could take
// for an option, a file or a second argument.
bool IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWithIgnoringCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithIgnoringCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    const bool printable = std::ranges::all_of(url, [](char c) { return c > ' ' && c < 0x7f; });
    return printable && !rest.empty() && rest.front() != '/';
}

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

std::string Device::LocaleLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return "";
}

bool Device::NetworkReachable() { return State().reachable; }

void Device::SetNetworkReachable(bool reachable) { State().reachable = reachable; }

std::int64_t Device::NowUtcTicks() {
    const auto& clock = State().clock;
    return clock ? clock() : UtcTicksFromSystemClock(std::chrono::system_clock::now());
}

std::int64_t Device::NowLocalTicks() { return LocalTicksFromUtcTicks(NowUtcTicks(), timeZone()); }

const TimeZone& Device::timeZone() {
    const auto& zone = State().zone;
    return zone ? *zone : SystemZone();
}

void Device::SetClock(std::function<std::int64_t()> utcTicks) {
    State().clock = std::move(utcTicks);
}

void Device::SetTimeZone(std::shared_ptr<const TimeZone> zone) { State().zone = std::move(zone); }

void Device::ResetClock() {
    State().clock = nullptr;
    State().zone = nullptr;
}

bool Device::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Error("open url: refused \"" + url + "\": only http and https addresses are opened");
        return false;
    }
    std::string program = State().opener;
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

void Device::SetOpener(std::string program) { State().opener = std::move(program); }

}  // namespace zk
