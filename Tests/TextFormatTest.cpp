#include <gtest/gtest.h>

#include "Script/TextFormat.h"

namespace {

TEST(TextFormatTest, PlaceholdersTakeTheirValuesInOnePass) {
    const struct {
        const char* format;
        std::vector<std::string> values;
        const char* expected;
    } cases[] = {
        {"Planet {0}", {"3"}, "Planet 3"},       {"星球{0}", {"12"}, "星球12"},
        {"{1} / {0}", {"18", "7"}, "7 / 18"},    {"{0}{0}", {"a"}, "aa"},
        {"{0} and {1}", {"{1}"}, "{1} and {1}"},  // a value is never filled in again
        {"{2} {x} {", {"a"}, "{2} {x} {"},        // no value, no number, no closing brace
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextFormat::Format(c.format, c.values), c.expected) << c.format;
    }
}

}  // namespace
