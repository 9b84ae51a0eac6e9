#pragma once

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>

#include "Engine/Core/Calendar/TimeZone.h"

namespace zk {

// Moments are tick counts: 100 ns steps since 0001-01-01 00:00:00, either on the UTC time line
// or on a zone's local wall clock ("local ticks").
//
// A stored moment is the decimal text of a signed 64-bit integer whose bits 0-61 hold the UTC
// ticks, bit 62 is 0 and bit 63 is 1 (marking a moment taken from the local clock), so its text
// always begins with "-".
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
// The largest tick count bits 0-61 can hold.
inline constexpr std::int64_t kMaxMomentTicks = (std::int64_t{1} << 62) - 1;

// System-clock times of any precision: libstdc++ counts nanoseconds, libc++ microseconds.
template <class Duration>
using SysTime = std::chrono::time_point<std::chrono::system_clock, Duration>;

// Throws std::out_of_range for a time the ticks cannot count (a microsecond clock spans ten
// times further than 64-bit ticks).
template <class Duration>
std::int64_t UtcTicksFromSysTime(SysTime<Duration> time);
// Throws std::out_of_range outside the span of the precision: about the years 1678 to 2262 for
// nanoseconds, while microseconds hold every tick count.
template <class Duration>
SysTime<Duration> SysTimeFromUtcTicks(std::int64_t utcTicks);

inline std::int64_t UtcTicksFromSystemClock(std::chrono::system_clock::time_point time) {
    return UtcTicksFromSysTime(time);
}
inline std::chrono::system_clock::time_point SystemClockFromUtcTicks(std::int64_t utcTicks) {
    return SysTimeFromUtcTicks<std::chrono::system_clock::duration>(utcTicks);
}

// Both take tick counts from 0 to kMaxMomentTicks.
std::int64_t LocalTicksFromUtcTicks(std::int64_t utcTicks, const TimeZone& zone);
std::int64_t UtcTicksFromLocalTicks(std::int64_t localTicks, const TimeZone& zone);
// The wall clock now, in local ticks.
std::int64_t LocalTicksNow(const TimeZone& zone);

// Throws std::out_of_range when the moment's UTC ticks do not fit 0 to kMaxMomentTicks.
std::string EncodeMoment(std::int64_t localTicks, const TimeZone& zone);
// Nothing for a text that is not exactly a decimal 64-bit integer; bits 62 and 63 are ignored.
std::optional<std::int64_t> DecodeMoment(std::string_view text, const TimeZone& zone);

namespace moment_detail {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
// 0001-01-01 to 1970-01-01, the system clock's epoch, is 719162 days.
inline constexpr Ticks kUnixEpoch{std::int64_t{719162} * 86400 * kTicksPerSecond};

// Throws std::out_of_range: "<what> <count> <unit> is outside the supported range".
[[noreturn]] void ThrowOutOfRange(std::string_view what, std::int64_t count,
                                  std::string_view unit = "ticks");

// Whether converting the count to ticks stays within 64 bits: converting multiplies the count of
// a duration coarser than ticks.
template <class Duration>
constexpr bool FitsTicks(Duration d) {
    using TicksPerUnit = std::ratio_divide<typename Duration::period, Ticks::period>;
    if constexpr (TicksPerUnit::num > 1) {
        constexpr std::int64_t widest =
            std::numeric_limits<std::int64_t>::max() / TicksPerUnit::num;
        return d.count() >= -widest && d.count() <= widest;
    } else {
        return true;
    }
}

// The ends of the span of a duration, in whole ticks inside it; the ends of the ticks' own span
// where the duration reaches further.
template <class Duration>
constexpr Ticks EarliestTicks() {
    return FitsTicks(Duration::min()) ? std::chrono::ceil<Ticks>(Duration::min()) : Ticks::min();
}
template <class Duration>
constexpr Ticks LatestTicks() {
    return FitsTicks(Duration::max()) ? std::chrono::floor<Ticks>(Duration::max()) : Ticks::max();
}

}  // namespace moment_detail

template <class Duration>
std::int64_t UtcTicksFromSysTime(SysTime<Duration> time) {
    using namespace moment_detail;
    const Duration sinceEpoch = time.time_since_epoch();
    if (!FitsTicks(sinceEpoch) ||
        std::chrono::floor<Ticks>(sinceEpoch) > Ticks::max() - kUnixEpoch) {
        ThrowOutOfRange("system clock time of", static_cast<std::int64_t>(sinceEpoch.count()),
                        "units since 1970");
    }
    return (std::chrono::floor<Ticks>(sinceEpoch) + kUnixEpoch).count();
}

template <class Duration>
SysTime<Duration> SysTimeFromUtcTicks(std::int64_t utcTicks) {
    using namespace moment_detail;
    constexpr Ticks earliest = EarliestTicks<Duration>();
    constexpr Ticks latest = LatestTicks<Duration>();
    // Compared before moving to the clock's epoch, which could overflow beyond the earliest.
    const Ticks ticks(utcTicks);
    if (ticks < earliest + kUnixEpoch || ticks - kUnixEpoch > latest) {
        ThrowOutOfRange("system clock time of", utcTicks);
    }
    return SysTime<Duration>(std::chrono::floor<Duration>(ticks - kUnixEpoch));
}

}  // namespace zk
