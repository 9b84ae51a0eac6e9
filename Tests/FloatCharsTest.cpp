/*
 * Compares zk::cfloat::ToChars and FromChars with std::to_chars and std::from_chars, in the
 * characters written, the error code, the stopping point and the bits read. Chosen edge values and
 * texts come first in mind, and seeded random bit patterns widen the cover. A last test closes the
 * circle by reading written texts back to the same float.
 */
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "Engine/Core/FloatChars.h"

namespace {

// The C-library stand-ins must agree with the standard library's forms on this build, text for
// text, so that a store written by one build reads the same in the other.

std::uint32_t Bits(float value) {
    // Comparing bits tells -0 from 0 and lets a NaN equal itself, neither of which == does. memcpy
    // is the defined way to reach them.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::string Shortest(float value) {
    std::array<char, 32> text{};
    // No terminating zero is written, so the text ends at result.ptr and the string is built from
    // that length.
    const auto result = zk::cfloat::ToChars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ec, std::errc()) << "value bits " << Bits(value);
    return std::string(text.data(), result.ptr);
}

std::string StandardShortest(float value) {
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

TEST(FloatCharsTest, ShortestTextsMatchTheStandardLibrary) {
    // Covers both signs of zero, infinity and NaN, the limits of the type, and values near the
    // switch between plain and exponent form. The shorter form wins: 0.0001 takes six characters
    // plain but five as 1e-04, while 123456792 is shorter plain.
    const float named[] = {0.0f,
                           -0.0f,
                           12.5f,
                           0.1f,
                           -3.25f,
                           1e10f,
                           123456792.0f,
                           1e-5f,
                           0.0001f,
                           16777216.0f,
                           std::numeric_limits<float>::max(),
                           std::numeric_limits<float>::min(),
                           std::numeric_limits<float>::denorm_min(),
                           std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(),
                           std::numeric_limits<float>::quiet_NaN(),
                           -std::numeric_limits<float>::quiet_NaN()};
    for (const float value : named) {
        EXPECT_EQ(Shortest(value), StandardShortest(value)) << "value bits " << Bits(value);
    }
    // A fixed seed gives the same patterns on each run, so a failure can be repeated. Each 32-bit
    // draw is used as a float's bits, which also brings in subnormals, infinities and NaNs.
    std::mt19937 random(20261225);
    int differing = 0;
    for (int i = 0; i < 100000; ++i) {
        const std::uint32_t bits = random();
        float value = 0.0f;
        std::memcpy(&value, &bits, sizeof value);
        // The order of the conditions matters: differing grows on each mismatch, but only the
        // first five are printed. The final check still sees the full count.
        if (Shortest(value) != StandardShortest(value) && ++differing <= 5) {
            ADD_FAILURE() << "bits " << bits << ": got " << Shortest(value) << ", expected "
                          << StandardShortest(value);
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST(FloatCharsTest, ShortTargetIsValueTooLarge) {
    // 12.125 needs six characters and the target holds four.
    std::array<char, 4> text{};
    const auto result = zk::cfloat::ToChars(text.data(), text.data() + text.size(), 12.125f);
    EXPECT_EQ(result.ec, std::errc::value_too_large);
}

TEST(FloatCharsTest, ReadingMatchesTheStandardLibrary) {
    // Many texts are sound only in part, and the stopping point matters as much as the value:
    // "12abc" gives 12 and stops after two characters, and "1e+" gives 1 and stops before the e. A
    // leading plus or space is refused.
    const std::string_view texts[] = {
        "12.5",         "-0",      "0.1", "5.",      ".5",      "1e10", "1E-3",  "1e",    "1e+",
        "2e-x",         "+1",      " 1",  "",        "-",       ".",    "0x10",  "inf",   "-INF",
        "Infinity",     "infinit", "nan", "NaN(1)",  "nan(",    "1e39", "-1e39", "1e-50", "1e-40",
        "3.4028235e38", "12abc",   "007", "1.5e+03", "1.5e+3x", "--1",  "1.2.3", "1e400"};
    for (const std::string_view text : texts) {
        const char* first = text.data();
        const char* last = text.data() + text.size();
        // Both start from the same unlikely value, so a reader that writes its result although it
        // failed shows up in the bit comparison.
        float got = -7.0f;
        float expected = -7.0f;
        const auto mine = zk::cfloat::FromChars(first, last, got);
        const auto theirs = std::from_chars(first, last, expected);
        EXPECT_EQ(mine.ec, theirs.ec) << "'" << text << "'";
        EXPECT_EQ(mine.ptr - first, theirs.ptr - first) << "'" << text << "'";
        EXPECT_EQ(Bits(got), Bits(expected)) << "'" << text << "'";

        // Doubles need their own pass because the range differs: 1e39 is too large for a float but
        // fits a double, while 1e400 fits neither.
        double gotDouble = -7.0;
        double expectedDouble = -7.0;
        const auto mineDouble = zk::cfloat::FromChars(first, last, gotDouble);
        const auto theirsDouble = std::from_chars(first, last, expectedDouble);
        EXPECT_EQ(mineDouble.ec, theirsDouble.ec) << "double '" << text << "'";
        EXPECT_EQ(mineDouble.ptr - first, theirsDouble.ptr - first) << "double '" << text << "'";
        EXPECT_EQ(std::memcmp(&gotDouble, &expectedDouble, sizeof gotDouble), 0)
            << "double '" << text << "': got " << gotDouble << ", expected " << expectedDouble;
    }
}

TEST(FloatCharsTest, ShortestTextsReadBackToTheSameBits) {
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        const std::uint32_t bits = random();
        float value = 0.0f;
        std::memcpy(&value, &bits, sizeof value);
        // True only for NaN, whose text does not carry all of its bits and so cannot promise the
        // same pattern back.
        if (value != value) continue;
        const std::string text = Shortest(value);
        float read = 0.0f;
        const auto result = zk::cfloat::FromChars(text.data(), text.data() + text.size(), read);
        ASSERT_EQ(result.ec, std::errc()) << text;
        ASSERT_EQ(Bits(read), bits) << text;
    }
}

}  // namespace
