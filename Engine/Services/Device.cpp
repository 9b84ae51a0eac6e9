#include "Engine/Services/Device.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "Engine/Core/Calendar/Moment.h"
#include "Engine/Core/Calendar/SystemTimeZone.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/UrlOpener.h"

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
    const bool printable =
        std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 0x7f; });
    return printable && !rest.empty() && rest.front() != '/';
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
    return OpenWebAddress(State().opener, url);
}

void Device::SetOpener(std::string program) { State().opener = std::move(program); }

}  // namespace zk
