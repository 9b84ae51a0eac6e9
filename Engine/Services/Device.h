#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/Calendar/TimeZone.h"

namespace zk {

// The device the game runs on: its locale, wall clock and time zone, network, and the desktop's
// address opener. A test replaces the clock, zone, reachability and opener for its run; the
// next run has the device's own again. Main thread only.
class Device {
public:
    // The first set and non-empty of LC_ALL, LC_MESSAGES and LANG, as the C library chooses the
    // messages locale ("fr_FR.UTF-8", "zh_TW", "C"); "" when none is set.
    static std::string LocaleLanguage();

    // What the current run was set to, else what the platform last reported, else true (there
    // is no way to ask a desktop reliably).
    static bool NetworkReachable();
    // For the current run only; throws std::logic_error when no run is going on.
    static void SetNetworkReachable(bool reachable);
    // The platform's own word, for every run (the browser's online and offline events). False
    // when it said so already.
    static bool ReportNetwork(bool reachable);

    // The wall clock in 100-ns ticks since 0001-01-01 (see Engine/Core/Calendar/Moment.h): on the
    // UTC time line, and on the device zone's local clock.
    static std::int64_t NowUtcTicks();
    static std::int64_t NowLocalTicks();
    // The system's zone (honouring TZ) unless a test set another.
    static const TimeZone& timeZone();

    // For tests, for the current run: a clock giving UTC ticks, and a zone. Both throw
    // std::logic_error when no run is going on.
    static void SetClock(std::function<std::int64_t()> utcTicks);
    static void SetTimeZone(std::shared_ptr<const TimeZone> zone);

    // Starts the desktop's opener ("xdg-open" by default) on an http or https address, without a
    // shell and without waiting for it. Anything else is refused. The outcome is logged; true
    // when the opener was started.
    static bool OpenUrl(const std::string& url);
    // For tests, for the current run: the program started by OpenUrl, looked up on PATH.
    static void SetOpener(std::string program);
};

}  // namespace zk
