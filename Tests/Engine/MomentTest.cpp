/*
 * Checks how a local time, counted in 100 ns ticks since 0001-01-01, becomes text and comes back.
 * Encoding takes the zone's offset off to reach UTC and stores the ticks with bit 63 set, as a
 * signed decimal; decoding masks the top two bits and adds the offset again. Further tests convert
 * between ticks and system clock times, and read offsets from the TZ variable.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "Engine/Core/Calendar/FixedTimeZone.h"
#include "Engine/Core/Calendar/Moment.h"
#include "Engine/Core/Calendar/SystemTimeZone.h"

namespace {

using namespace std::chrono_literals;

// 2026-12-23 12:00:00 UTC: 739972 days after 0001-01-01 (2025 years of 365 days, 491 leap days,
// 356 days into 2026) plus 12 hours, in 100 ns ticks.
constexpr std::int64_t kWinterNoonUtc = (739972LL * 86400 + 12 * 3600) * 10'000'000;
constexpr std::int64_t kHour = 3600LL * zk::kTicksPerSecond;
// The same ticks with bit 63 set, read as a signed number: ticks - 2^63.
constexpr const char* kWinterNoonText = "-8584035796854775808";

TEST(MomentTest, UtcMomentMatchesHandComputedText) {
    const zk::FixedTimeZone utc(0s);
    EXPECT_EQ(zk::EncodeMoment(kWinterNoonUtc, utc), kWinterNoonText);
    EXPECT_EQ(zk::DecodeMoment(kWinterNoonText, utc), kWinterNoonUtc);
}

TEST(MomentTest, LocalMomentIsStoredAsItsUtcInstant) {
    const zk::FixedTimeZone plusOne(1h);
    const std::int64_t localOnePm = kWinterNoonUtc + kHour;
    EXPECT_EQ(zk::EncodeMoment(localOnePm, plusOne), kWinterNoonText);
    EXPECT_EQ(zk::DecodeMoment(kWinterNoonText, plusOne), localOnePm);
    const zk::FixedTimeZone minusFive(-5h);
    EXPECT_EQ(zk::DecodeMoment(kWinterNoonText, minusFive), kWinterNoonUtc - 5 * kHour)
        << "read back in another zone, the same instant shows that zone's wall time";
}

TEST(MomentTest, RoundTripsAcrossZonesAndTheWholeRange) {
    // The outer moments stay in range for the offsets below: 14 hours at +14h is exactly tick 0 in
    // UTC, and the highest at -12h is still 2 hours short of the maximum. The last moment has a
    // fraction of a second, 0.1234567, which must survive.
    const std::int64_t moments[] = {kWinterNoonUtc, 14 * kHour, zk::kMaxMomentTicks - 14 * kHour,
                                    kWinterNoonUtc + 1234567};
    const std::chrono::seconds offsets[] = {0s, 1h, -5h, 5h + 30min, 14h, -12h};
    for (std::int64_t moment : moments) {
        for (auto offset : offsets) {
            const zk::FixedTimeZone zone(offset);
            const std::string text = zk::EncodeMoment(moment, zone);
            ASSERT_FALSE(text.empty());
            EXPECT_EQ(text[0], '-') << "moment " << moment << " stored as " << text;
            EXPECT_EQ(zk::DecodeMoment(text, zone), moment)
                << "moment " << moment << " at offset " << offset.count() << " s via " << text;
        }
    }
}

TEST(MomentTest, OutOfRangeMomentIsRefused) {
    const zk::FixedTimeZone plusOne(1h);
    EXPECT_THROW(zk::EncodeMoment(0, plusOne), std::out_of_range) << "before 0001-01-01 UTC";
    EXPECT_THROW(zk::EncodeMoment(zk::kMaxMomentTicks + 2 * kHour, plusOne), std::out_of_range);
    // Taking an hour off the smallest 64-bit number would overflow, so the refusal has to come
    // without relying on that subtraction.
    EXPECT_THROW(zk::EncodeMoment(std::numeric_limits<std::int64_t>::min(), plusOne),
                 std::out_of_range);
}

TEST(MomentTest, TextThatIsNotADecimalIntegerDecodesToNothing) {
    const zk::FixedTimeZone utc(0s);
    // The whole text has to be the number: spaces, a plus sign and trailing characters are
    // refused, and so are twenty nines, which do not fit in 64 bits.
    const char* texts[] = {
        "", "-", "abc", "12a", " -1", "-1 ", "+5", "1.5", "99999999999999999999", "0x10"};
    for (const char* text : texts) {
        EXPECT_EQ(zk::DecodeMoment(text, utc), std::nullopt) << "for \"" << text << "\"";
    }
}

TEST(MomentTest, DecodingIgnoresBits62And63) {
    const zk::FixedTimeZone utc(0s);
    const std::int64_t bit62 = std::int64_t{1} << 62;
    // This text is positive, as bit 63 is not set, and still gives the same moment.
    EXPECT_EQ(zk::DecodeMoment(std::to_string(kWinterNoonUtc), utc), kWinterNoonUtc);
    EXPECT_EQ(zk::DecodeMoment(std::to_string(kWinterNoonUtc | bit62), utc), kWinterNoonUtc);
}

TEST(MomentTest, SystemClockConversionUsesTheUnixEpochOffset) {
    const std::chrono::system_clock::time_point epoch{};
    EXPECT_EQ(zk::UtcTicksFromSystemClock(epoch), 621355968000000000LL);
    const auto noon = zk::SystemClockFromUtcTicks(kWinterNoonUtc);
    // 1970-01-01 is day 719162, so noon is 739972 - 719162 = 20810 days and 12 hours later: 20810
    // * 86400 + 43200 seconds.
    EXPECT_EQ(std::chrono::system_clock::to_time_t(noon), 1798027200);
    // 150 ns is a tick and a half; the half is dropped.
    EXPECT_EQ(zk::UtcTicksFromSysTime(noon + 150ns), kWinterNoonUtc + 1);
}

// libc++ (Android, Apple, the browser) counts system time in microseconds, libstdc++ in
// nanoseconds; a 64-bit count of either spans a different part of the tick range.
TEST(MomentTest, SystemTimeOfEitherPrecisionCoversItsOwnSpan) {
    using Micro = std::chrono::microseconds;
    using Nano = std::chrono::nanoseconds;
    const std::int64_t micro = 10;  // ticks per microsecond
    // Each value is a multiple of 10 ticks, since a finer one could not come back from whole
    // microseconds; the division rounds the maximum down to one.
    for (const std::int64_t ticks :
         {std::int64_t{0}, kWinterNoonUtc + micro, zk::kMaxMomentTicks / micro * micro}) {
        const zk::SysTime<Micro> time = zk::SysTimeFromUtcTicks<Micro>(ticks);
        EXPECT_EQ(zk::UtcTicksFromSysTime(time), ticks) << "microseconds, " << ticks << " ticks";
    }
    EXPECT_EQ(std::chrono::system_clock::to_time_t(zk::SysTimeFromUtcTicks<Micro>(kWinterNoonUtc)),
              1798027200);
    EXPECT_THROW(zk::UtcTicksFromSysTime(zk::SysTime<Micro>(Micro::max())), std::out_of_range)
        << "about 292,000 years after 1970, beyond the ticks' 29,000";

    EXPECT_THROW(zk::SysTimeFromUtcTicks<Nano>(0), std::out_of_range)
        << "nanoseconds start in 1677";
    // The earliest nanosecond count is not a whole number of ticks, so its tick may be rounded to
    // either side. One tick later is inside the span and one tick earlier outside it whichever way
    // that goes.
    const zk::SysTime<Nano> earliest(Nano::min());
    const std::int64_t earliestTicks = zk::UtcTicksFromSysTime(earliest);
    EXPECT_GE(zk::SysTimeFromUtcTicks<Nano>(earliestTicks + 1), earliest);
    EXPECT_THROW(zk::SysTimeFromUtcTicks<Nano>(earliestTicks - 1), std::out_of_range);
}

class SystemTimeZoneTest : public ::testing::Test {
protected:
    // TZ belongs to the whole process, so its value is copied before it is replaced and put back
    // in TearDown. In this notation the sign is reversed: CET-1 is one hour ahead of UTC.
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) {
            saved_ = tz;
        }
        // Central European rules written out, so no zone database is needed.
        ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    }
    void TearDown() override {
        if (saved_) {
            ::setenv("TZ", saved_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
    }

private:
    // Empty when TZ was not set at all, which TearDown restores by unsetting it.
    std::optional<std::string> saved_;
};

TEST_F(SystemTimeZoneTest, FollowsTzIncludingDaylightSaving) {
    const zk::SystemTimeZone zone;
    const std::chrono::sys_seconds winterNoon(1798027200s);
    const std::chrono::sys_seconds summerNoon(1782907200s);  // 2026-07-01 12:00:00 UTC
    EXPECT_EQ(zone.OffsetAtUtc(winterNoon), 1h);
    EXPECT_EQ(zone.OffsetAtUtc(summerNoon), 2h);
    // A local time is the wall clock's reading counted as if it were UTC, so noon UTC in summer is
    // passed as 14:00.
    EXPECT_EQ(zone.OffsetAtLocal(std::chrono::local_seconds(1782907200s + 2h)), 2h);
    EXPECT_EQ(zone.OffsetAtLocal(std::chrono::local_seconds(1798027200s + 1h)), 1h);
    EXPECT_EQ(zk::EncodeMoment(kWinterNoonUtc + kHour, zone), kWinterNoonText);
}

}  // namespace
