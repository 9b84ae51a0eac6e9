#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Store/TimeZone.h"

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

std::int64_t UtcTicksFromSystemClock(std::chrono::system_clock::time_point time);
// Throws std::out_of_range outside the system clock's span (about the years 1678 to 2262).
std::chrono::system_clock::time_point SystemClockFromUtcTicks(std::int64_t utcTicks);

// Both take tick counts from 0 to kMaxMomentTicks.
std::int64_t LocalTicksFromUtcTicks(std::int64_t utcTicks, const TimeZone& zone);
std::int64_t UtcTicksFromLocalTicks(std::int64_t localTicks, const TimeZone& zone);
// The wall clock now, in local ticks.
std::int64_t LocalTicksNow(const TimeZone& zone);

// Throws std::out_of_range when the moment's UTC ticks do not fit 0 to kMaxMomentTicks.
std::string EncodeMoment(std::int64_t localTicks, const TimeZone& zone);
// Nothing for a text that is not exactly a decimal 64-bit integer; bits 62 and 63 are ignored.
std::optional<std::int64_t> DecodeMoment(std::string_view text, const TimeZone& zone);

}  // namespace zk
