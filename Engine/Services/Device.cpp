#include "Engine/Services/Device.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>

#include "Engine/Core/Calendar/Moment.h"
#include "Engine/Core/Calendar/SystemTimeZone.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"
#include "Engine/Services/UrlOpener.h"

namespace zk {

namespace {

// What a run replaced of the device's own; a run starts with none of it.
struct RunDevice {
    std::optional<bool> reachable;
    std::function<std::int64_t()> clock;
    std::shared_ptr<const TimeZone> zone;
    std::string opener = "xdg-open";
};

const RunDevice kDeviceOwn;

// Process-wide: the platform reports its network by events that come whenever they come, before
// the first run as during one, and every run goes on from its last word.
bool gReportedReachable = true;

const RunDevice& Current() {
    RunState* run = RunState::CurrentOrNull();
    return run ? run->part<RunDevice>() : kDeviceOwn;
}

RunDevice& CurrentToSet() { return RunState::Current().part<RunDevice>(); }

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

bool Device::NetworkReachable() { return Current().reachable.value_or(gReportedReachable); }

void Device::SetNetworkReachable(bool reachable) { CurrentToSet().reachable = reachable; }

bool Device::ReportNetwork(bool reachable) {
    if (gReportedReachable == reachable) return false;
    gReportedReachable = reachable;
    return true;
}

std::int64_t Device::NowUtcTicks() {
    const auto& clock = Current().clock;
    return clock ? clock() : UtcTicksFromSystemClock(std::chrono::system_clock::now());
}

std::int64_t Device::NowLocalTicks() { return LocalTicksFromUtcTicks(NowUtcTicks(), timeZone()); }

const TimeZone& Device::timeZone() {
    const auto& zone = Current().zone;
    return zone ? *zone : SystemZone();
}

void Device::SetClock(std::function<std::int64_t()> utcTicks) {
    CurrentToSet().clock = std::move(utcTicks);
}

void Device::SetTimeZone(std::shared_ptr<const TimeZone> zone) {
    CurrentToSet().zone = std::move(zone);
}

bool Device::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Error("open url: refused \"" + url + "\": only http and https addresses are opened");
        return false;
    }
    return OpenWebAddress(Current().opener, url);
}

void Device::SetOpener(std::string program) { CurrentToSet().opener = std::move(program); }

}  // namespace zk
