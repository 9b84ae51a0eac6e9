/*
 * Checks how stored values turn into text and back, and when two of them count as the same.
 * Parsing takes the wanted type and gives an empty optional for text that does not fit it, while
 * formatting takes the type from the value itself. The tests run the two against each other, so
 * that a value written as text and read again is unchanged.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "Engine/Store/StoreValue.h"

namespace {

using zk::StoreType;

TEST(StoreValueTest, TypeNamesMatchTheCommandLineWords) {
    EXPECT_EQ(zk::StoreTypeName(StoreType::Int), "int");
    EXPECT_EQ(zk::StoreTypeName(StoreType::Float), "float");
    EXPECT_EQ(zk::StoreTypeName(StoreType::Text), "text");
    EXPECT_EQ(zk::ParseStoreType("float"), StoreType::Float);
    EXPECT_EQ(zk::ParseStoreType("Int"), std::nullopt) << "type names are lower case only";
    EXPECT_EQ(zk::ParseStoreType("string"), std::nullopt);
}

TEST(StoreValueTest, IntTextsMustBeWholeDecimalNumbersWithin32Bits) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> expected;
    };
    // Both limits are tested from each side: 2147483647 is 2^31 - 1 and parses, 2147483648 does
    // not. A plus sign, spaces, a fraction and a hex prefix are refused too, not skipped or cut
    // off.
    const Case cases[] = {
        {"0", 0},
        {"-1", -1},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1.0", std::nullopt},
        {"0x10", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto parsed = zk::ParseStoreValue(StoreType::Int, c.text);
        if (!c.expected) {
            EXPECT_FALSE(parsed) << "\"" << c.text << "\" should be rejected";
            continue;
        }
        ASSERT_TRUE(parsed) << "\"" << c.text << "\" should parse";
        EXPECT_EQ(std::get<std::int32_t>(*parsed), *c.expected) << "for \"" << c.text << "\"";
        // Accepted texts are all in the form the formatter writes, so they must come back
        // character for character.
        EXPECT_EQ(zk::FormatStoreValue(*parsed), c.text);
    }
}

TEST(StoreValueTest, FloatTextReadsBackToTheSameBits) {
    // Values that lose something easily: 1/3 has no finite decimal form, -0.0f differs from 0 only
    // in its sign bit, and 16777217 is 2^24 + 1, which a float already rounds to 16777216.
    const float values[] = {0.1f,
                            -0.0f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            16777217.0f};
    for (float value : values) {
        const std::string text = zk::FormatStoreValue(value);
        const auto parsed = zk::ParseStoreValue(StoreType::Float, text);
        ASSERT_TRUE(parsed) << "\"" << text << "\" did not parse";
        // Bits are compared because == would accept 0.0 in place of -0.0.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(*parsed)),
                  std::bit_cast<std::uint32_t>(value))
            << "\"" << text << "\" read back as " << std::get<float>(*parsed);
    }
    EXPECT_EQ(zk::FormatStoreValue(0.1f), "0.1") << "the shortest exact form is used";
    // NaN is kept out of the loop: it only has to come back as some NaN, not with the same bits.
    const auto nan = zk::ParseStoreValue(StoreType::Float, zk::FormatStoreValue(std::nanf("")));
    ASSERT_TRUE(nan);
    EXPECT_TRUE(std::isnan(std::get<float>(*nan)));
    // The number must fill the whole text, so a C++ suffix is refused.
    EXPECT_FALSE(zk::ParseStoreValue(StoreType::Float, "1.5f"));
    EXPECT_FALSE(zk::ParseStoreValue(StoreType::Float, ""));
}

TEST(StoreValueTest, TextIsKeptAsGiven) {
    const std::string text = "a\tb\nc \"d\" \\ é 中";
    // Tab, newline, quotes, backslash and non-ASCII letters pass both ways without escaping.
    EXPECT_EQ(std::get<std::string>(*zk::ParseStoreValue(StoreType::Text, text)), text);
    EXPECT_EQ(zk::FormatStoreValue(text), text);
}

TEST(StoreValueTest, SameValueComparesTypesAndFloatBits) {
    // NaN == NaN is false in C++; comparing bits makes a repeated NaN count as unchanged.
    EXPECT_TRUE(zk::SameStoreValue(std::nanf(""), std::nanf("")));
    EXPECT_FALSE(zk::SameStoreValue(0.0f, -0.0f));
    // Equal as numbers, but the types differ, and that alone decides.
    EXPECT_FALSE(zk::SameStoreValue(std::int32_t{0}, 0.0f));
    EXPECT_FALSE(zk::SameStoreValue(std::string("1"), std::int32_t{1}));
    EXPECT_TRUE(zk::SameStoreValue(std::string("x"), std::string("x")));
}

}  // namespace
