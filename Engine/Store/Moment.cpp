/*
 * Converts tick counts between the system clock, UTC and local time, and to and from the decimal
 * text of a stored moment. Ticks count from 0001-01-01, so clock times are shifted by
 * kUnixEpochTicks. EncodeMoment goes from local to UTC before marking and printing the number, and
 * DecodeMoment reverses this with the zone it is given, so text written in one zone reads as the
 * same instant in another.
 */
#include "Engine/Store/Moment.h"

#include <charconv>
#include <ratio>
#include <stdexcept>

namespace zk {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;

constexpr std::uint64_t kLocalBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kTickBits = std::uint64_t{kMaxMomentTicks};
// 0001-01-01 to 1970-01-01 is 719162 days.
constexpr std::int64_t kUnixEpochTicks = std::int64_t{719162} * 86400 * kTicksPerSecond;

// Rounds down rather than toward zero: one tick before 1970 belongs to second -1, not to second 0.
std::chrono::seconds SecondsSinceUnixEpoch(std::int64_t ticks) {
    return std::chrono::floor<std::chrono::seconds>(Ticks(ticks - kUnixEpochTicks));
}

std::int64_t TicksOf(std::chrono::seconds offset) { return offset.count() * kTicksPerSecond; }

// Zone offsets stay well within a day; beyond this margin a tick count cannot be stored anyway,
// and the zone conversion itself could overflow.
constexpr std::int64_t kZoneMargin = std::int64_t{2} * 86400 * kTicksPerSecond;

[[noreturn]] void OutOfRange(std::string_view what, std::int64_t ticks) {
    throw std::out_of_range(std::string(what) + " " + std::to_string(ticks) +
                            " ticks is outside the supported range");
}

}  // namespace

std::int64_t UtcTicksFromSystemClock(std::chrono::system_clock::time_point time) {
    return std::chrono::floor<Ticks>(time.time_since_epoch()).count() + kUnixEpochTicks;
}

std::chrono::system_clock::time_point SystemClockFromUtcTicks(std::int64_t utcTicks) {
    using Clock = std::chrono::system_clock;
    const Ticks sinceEpoch(utcTicks - kUnixEpochTicks);
    // A clock counting units coarser than ticks (libc++'s microseconds) holds every tick count,
    // and its own range would overflow when converted to ticks.
    if constexpr (!std::ratio_greater_v<Clock::period, Ticks::period>) {
        // Rounding the bounds inward, up for the earliest and down for the latest, keeps both of
        // them representable by the clock.
        const auto earliest = std::chrono::ceil<Ticks>(Clock::time_point::min().time_since_epoch());
        const auto latest = std::chrono::floor<Ticks>(Clock::time_point::max().time_since_epoch());
        if (sinceEpoch < earliest || sinceEpoch > latest) {
            OutOfRange("system clock time of", utcTicks);
        }
    }
    return std::chrono::system_clock::time_point(
        std::chrono::floor<std::chrono::system_clock::duration>(sinceEpoch));
}

std::int64_t LocalTicksFromUtcTicks(std::int64_t utcTicks, const TimeZone& zone) {
    // Whole seconds serve only the zone lookup; the offset is added to the full count, so the
    // fraction of a second survives.
    const std::chrono::sys_seconds utc(SecondsSinceUnixEpoch(utcTicks));
    return utcTicks + TicksOf(zone.OffsetAtUtc(utc));
}

std::int64_t UtcTicksFromLocalTicks(std::int64_t localTicks, const TimeZone& zone) {
    // The zone's OffsetAtLocal decides what a local time skipped or repeated by a clock change
    // means.
    const std::chrono::local_seconds local(SecondsSinceUnixEpoch(localTicks));
    return localTicks - TicksOf(zone.OffsetAtLocal(local));
}

std::int64_t LocalTicksNow(const TimeZone& zone) {
    return LocalTicksFromUtcTicks(UtcTicksFromSystemClock(std::chrono::system_clock::now()), zone);
}

std::string EncodeMoment(std::int64_t localTicks, const TimeZone& zone) {
    if (localTicks < -kZoneMargin || localTicks > kMaxMomentTicks + kZoneMargin) {
        OutOfRange("local moment of", localTicks);
    }
    const std::int64_t utcTicks = UtcTicksFromLocalTicks(localTicks, zone);
    // The exact limit applies to the UTC count, since a valid moment may have local ticks outside
    // it: one hour behind UTC, a local time of minus one hour is UTC 0.
    if (utcTicks < 0 || utcTicks > kMaxMomentTicks) {
        OutOfRange("moment of", utcTicks);
    }
    // Bit 63 is the sign bit, so the text is a negative number: UTC tick 0 becomes
    // -9223372036854775808.
    const auto marked = static_cast<std::int64_t>(static_cast<std::uint64_t>(utcTicks) | kLocalBit);
    return std::to_string(marked);
}

std::optional<std::int64_t> DecodeMoment(std::string_view text, const TimeZone& zone) {
    std::int64_t stored = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, stored);
    // from_chars stops at the first character that does not fit, so the end check refuses "12x"; a
    // number too large for 64 bits sets the error.
    if (text.empty() || error != std::errc() || ptr != end) {
        return std::nullopt;
    }
    // The mask removes the mark, and no stored number can give more than kMaxMomentTicks here.
    const auto utcTicks = static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) & kTickBits);
    return LocalTicksFromUtcTicks(utcTicks, zone);
}

}  // namespace zk
