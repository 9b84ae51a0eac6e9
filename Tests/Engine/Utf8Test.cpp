#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/FieldLines.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Store/StoreFile.h"

namespace {

using zk::FieldLines;
using zk::Utf8;

TEST(Utf8Test, DecodesAndReplacesEachBadByte) {
    struct Case {
        std::string bytes;
        std::u32string code;
    };
    const Case cases[] = {
        {"", U""},
        {"A\xC3\xA9", U"Aé"},
        {"\xE6\x97\xA5", U"日"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xC3", U"\uFFFD"},                                // cut short
        {"\xE6\x97", U"\uFFFD\uFFFD"},                      // cut short, each byte replaced
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\x80z", U"\uFFFDz"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8::Decode(c.bytes), c.code) << c.bytes.size();
}

// Store texts are checked when set, so that saving can never fail on one: the check must refuse
// exactly what the JSON writer refuses.
TEST(Utf8Test, StoreFilesHoldExactlyWhatTheirWriterCanWrite) {
    const std::string_view texts[] = {
        "",
        std::string_view("a\0b", 3),
        "\xEF\xBF\xBF",      // U+FFFF, a noncharacter but a scalar value
        "\xF4\x8F\xBF\xBF",  // U+10FFFF
        "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80",
        "\xC3",
        "\xE6\x97",
        "\xC0\xAF",
        "\xC1\xBF",
        "\xE0\x9F\xBF",
        "\xED\xA0\x80",
        "\xF0\x8F\xBF\xBF",
        "\xF4\x90\x80\x80",
        "\xF5\x80\x80\x80",
        "\x80z",
        "\xFF",
        "ok\xC3(",
    };
    for (const std::string_view text : texts) {
        bool writable = true;
        try {
            (void)nlohmann::json(text).dump();
        } catch (const nlohmann::json::type_error&) {
            writable = false;
        }
        EXPECT_EQ(zk::StoreFile::CanHold(text), writable)
            << testing::PrintToString(std::string(text));
    }
}

TEST(Utf8Test, TrimsUnicodeWhiteSpaceOnly) {
    struct Case {
        std::string_view text;
        std::string_view trimmed;
    };
    const Case cases[] = {
        {" \t\r\nab c\n", "ab c"},
        // ideographic, no-break and hair spaces
        {"\xE3\x80\x80\xC2\xA0\xE6\x97\xA5\xE2\x80\x8A", "\xE6\x97\xA5"},
        {" \xFF ", "\xFF"},                // a malformed byte is text, not space
        {"\xE2\x80\x8B", "\xE2\x80\x8B"},  // zero-width space is no white space
        {"\xE3\x80\x80 \t", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8::TrimWhiteSpace(c.text), c.trimmed) << c.text;
}

TEST(FieldLinesTest, SplitsLinesAtEveryLineEndAndFieldsAtEverySeparator) {
    using Lines = std::vector<std::string_view>;
    struct Case {
        std::string_view text;
        Lines lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"a\n\nb\r\n", {"a", "", "b"}},
        {"a\n\r", {"a", ""}},
        {"\r\n", {""}},
        {"\xEF\xBB\xBF"
         "a\n\xEF\xBB\xBF",
         {"a", "\xEF\xBB\xBF"}},  // only a leading mark goes
    };
    for (const Case& c : cases) EXPECT_EQ(FieldLines::Lines(c.text), c.lines) << c.text;

    EXPECT_EQ(FieldLines::Fields("", ','), Lines{""});
    EXPECT_EQ(FieldLines::Fields(",a,,b c|d,", ','), (Lines{"", "a", "", "b c|d", ""}));
    EXPECT_EQ(FieldLines::Fields("\"a|b\"", '|'), (Lines{"\"a", "b\""})) << "no quoting";
}

}  // namespace
