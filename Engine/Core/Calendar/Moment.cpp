/*
 * Converts between UTC ticks and a zone's local ticks, and between local ticks and their stored
 * text. The zone is asked for its offset at a whole second, but the offset is applied to the full
 * tick count, so fractions of a second survive. The text holds UTC only, so DecodeMoment gives the
 * wall time of the zone passed to it, which may differ from the one used to encode.
 */
#include "Engine/Core/Calendar/Moment.h"

#include <charconv>
#include <stdexcept>

namespace zk {

namespace {

using moment_detail::kUnixEpoch;
using moment_detail::Ticks;

constexpr std::uint64_t kLocalBit = std::uint64_t{1} << 63;
// The largest tick count has bits 0 to 61 all set, so it also serves as the mask that drops the
// two bits above.
constexpr std::uint64_t kTickBits = std::uint64_t{kMaxMomentTicks};

std::chrono::seconds SecondsSinceUnixEpoch(std::int64_t ticks) {
    // Floor rather than truncation keeps times before 1970 in the second that contains them: half
    // a second before the epoch gives -1, not 0.
    return std::chrono::floor<std::chrono::seconds>(Ticks(ticks) - kUnixEpoch);
}

std::int64_t TicksOf(std::chrono::seconds offset) { return offset.count() * kTicksPerSecond; }

// Zone offsets stay well within a day; beyond this margin a tick count cannot be stored anyway,
// and the zone conversion itself could overflow.
constexpr std::int64_t kZoneMargin = std::int64_t{2} * 86400 * kTicksPerSecond;

}  // namespace

void moment_detail::ThrowOutOfRange(std::string_view what, std::int64_t count,
                                    std::string_view unit) {
    throw std::out_of_range(std::string(what) + " " + std::to_string(count) + " " +
                            std::string(unit) + " is outside the supported range");
}

std::int64_t LocalTicksFromUtcTicks(std::int64_t utcTicks, const TimeZone& zone) {
    const std::chrono::sys_seconds utc(SecondsSinceUnixEpoch(utcTicks));
    return utcTicks + TicksOf(zone.OffsetAtUtc(utc));
}

std::int64_t UtcTicksFromLocalTicks(std::int64_t localTicks, const TimeZone& zone) {
    const std::chrono::local_seconds local(SecondsSinceUnixEpoch(localTicks));
    return localTicks - TicksOf(zone.OffsetAtLocal(local));
}

std::int64_t LocalTicksNow(const TimeZone& zone) {
    return LocalTicksFromUtcTicks(UtcTicksFromSystemClock(std::chrono::system_clock::now()), zone);
}

std::string EncodeMoment(std::int64_t localTicks, const TimeZone& zone) {
    // Local ticks just below 0 must pass here, because they can still be a valid UTC moment: at an
    // offset of -5 h, local -1 h is UTC 4 h. The exact limits are tested after the conversion.
    if (localTicks < -kZoneMargin || localTicks > kMaxMomentTicks + kZoneMargin) {
        moment_detail::ThrowOutOfRange("local moment of", localTicks);
    }
    const std::int64_t utcTicks = UtcTicksFromLocalTicks(localTicks, zone);
    if (utcTicks < 0 || utcTicks > kMaxMomentTicks) {
        moment_detail::ThrowOutOfRange("moment of", utcTicks);
    }
    const auto marked = static_cast<std::int64_t>(static_cast<std::uint64_t>(utcTicks) | kLocalBit);
    return std::to_string(marked);
}

std::optional<std::int64_t> DecodeMoment(std::string_view text, const TimeZone& zone) {
    std::int64_t stored = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, stored);
    // Parsing stops at the first character that is no digit, so an end pointer short of the text's
    // end means trailing characters, as in "12x".
    if (text.empty() || error != std::errc() || ptr != end) {
        return std::nullopt;
    }
    const auto utcTicks = static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) & kTickBits);
    return LocalTicksFromUtcTicks(utcTicks, zone);
}

}  // namespace zk
