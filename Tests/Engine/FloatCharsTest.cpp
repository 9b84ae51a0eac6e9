/*
 * Holds zk::cfloat's ToChars and FromChars to std::to_chars and std::from_chars, which act as the
 * reference. Writing is compared text for text over hand-picked values and random bit patterns,
 * and reading by error, stopping place and resulting bits. A last test sends written texts back
 * through the reader. Values are compared by their bits, since == would call -0 equal to 0 and a
 * NaN unequal to itself.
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
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The text ends at result.ptr, not at a terminating zero. A float's shortest text, even one like
// -1.1754944e-38, stays well under 32 characters, so any error here is a real failure.
std::string Shortest(float value) {
    std::array<char, 32> text{};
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
    // The fixed seed gives the same patterns on every run, so a reported mismatch can be
    // reproduced.
    std::mt19937 random(20261225);
    int differing = 0;
    for (int i = 0; i < 100000; ++i) {
        // Raw 32-bit patterns reach every exponent equally, subnormals, infinities and NaNs
        // included, which a uniform range of values would hardly touch.
        const std::uint32_t bits = random();
        float value = 0.0f;
        std::memcpy(&value, &bits, sizeof value);
        // The count goes up only on a mismatch, because && skips it otherwise. The first five are
        // printed, the later ones are only counted.
        if (Shortest(value) != StandardShortest(value) && ++differing <= 5) {
            ADD_FAILURE() << "bits " << bits << ": got " << Shortest(value) << ", expected "
                          << StandardShortest(value);
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST(FloatCharsTest, ShortTargetIsValueTooLarge) {
    std::array<char, 4> text{};
    // 12.125 needs six characters and the target has four.
    const auto result = zk::cfloat::ToChars(text.data(), text.data() + text.size(), 12.125f);
    EXPECT_EQ(result.ec, std::errc::value_too_large);
}

// Same error, same stopping place and the same bits as std::from_chars.
template <typename Number>
void ExpectSameReading(std::string_view text) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // Both start at the same odd value because std::from_chars leaves its target alone on failure.
    // For an empty text both must still hold -7 afterwards.
    Number got = -7;
    Number expected = -7;
    const auto mine = zk::cfloat::FromChars(first, last, got);
    const auto theirs = std::from_chars(first, last, expected);
    const char* type = sizeof(Number) == sizeof(float) ? "float" : "double";
    EXPECT_EQ(mine.ec, theirs.ec) << type << " '" << text << "'";
    EXPECT_EQ(mine.ptr - first, theirs.ptr - first) << type << " '" << text << "'";
    EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0)
        << type << " '" << text << "': got " << got << ", expected " << expected;
}

TEST(FloatCharsTest, ReadingMatchesTheStandardLibrary) {
    // Partial texts matter as much as whole ones: "1e+" reads as 1 and stops at the e, "0x10"
    // reads as 0 and stops at the x, and "+1" and " 1" are refused outright.
    const std::string_view texts[] = {
        "12.5",         "-0",      "0.1", "5.",      ".5",      "1e10", "1E-3",  "1e",    "1e+",
        "2e-x",         "+1",      " 1",  "",        "-",       ".",    "0x10",  "inf",   "-INF",
        "Infinity",     "infinit", "nan", "NaN(1)",  "nan(",    "1e39", "-1e39", "1e-50", "1e-40",
        "3.4028235e38", "12abc",   "007", "1.5e+03", "1.5e+3x", "--1",  "1.2.3", "1e400"};
    // The two types have different limits: 1e39 overflows a float but is an ordinary double, 1e-40
    // is a subnormal float, and 1e400 is too large for both.
    for (const std::string_view text : texts) {
        ExpectSameReading<float>(text);
        ExpectSameReading<double>(text);
    }
}

TEST(FloatCharsTest, ShortestTextsReadBackToTheSameBits) {
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        const std::uint32_t bits = random();
        float value = 0.0f;
        std::memcpy(&value, &bits, sizeof value);
        // Only a NaN differs from itself. Its text does not carry all its payload bits, so they
        // could not come back.
        if (value != value) continue;
        const std::string text = Shortest(value);
        float read = 0.0f;
        const auto result = zk::cfloat::FromChars(text.data(), text.data() + text.size(), read);
        ASSERT_EQ(result.ec, std::errc()) << text;
        ASSERT_EQ(Bits(read), bits) << text;
    }
}

}  // namespace
