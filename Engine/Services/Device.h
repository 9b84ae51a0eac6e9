#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/Calendar/TimeZone.h"

namespace zk {

// The device the game runs on: its locale, wall clock and time zone, network, and the desktop's
// address opener. Tests replace the clock, zone, reachability and opener. Main thread only.
class Device {
public:
    // The first set and non-empty of LC_ALL, LC_MESSAGES and LANG, as the C library chooses the
    // messages locale ("fr_FR.UTF-8", "zh_TW", "C"); "" when none is set.
    static std::string LocaleLanguage();

    // True unless set otherwise (there is no way to ask a desktop reliably).
    static bool NetworkReachable();
    static void SetNetworkReachable(bool reachable);

    // The wall clock in 100-ns ticks since 0001-01-01 (see Engine/Core/Calendar/Moment.h): on the
    // UTC time line, and on the device zone's local clock.
    static std::int64_t NowUtcTicks();
    static std::int64_t NowLocalTicks();
    // The system's zone (honouring TZ) unless a test set another.
    static const TimeZone& timeZone();

    // For tests: a clock giving UTC ticks, and a zone; ResetClock brings back both of the
    // system's own.
    static void SetClock(std::function<std::int64_t()> utcTicks);
    static void SetTimeZone(std::shared_ptr<const TimeZone> zone);
    static void ResetClock();

    // Starts the desktop's opener ("xdg-open" by default) on an http or https address, without a
    // shell and without waiting for it. Anything else is refused. The outcome is logged; true
    // when the opener was started.
    static bool OpenUrl(const std::string& url);
    // For tests: the program started by OpenUrl, looked up on PATH.
    static void SetOpener(std::string program);
};

}  // namespace zk
