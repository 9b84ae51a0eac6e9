/*
 * Drives the static TextEntry through typing, erasing, replacing and ending, and checks the text
 * and state it reports. The fixture holds a RunState for the length of each test, and each test
 * opens its own field with Begin().
 */
#include <gtest/gtest.h>

#include "Engine/Core/RunState.h"
#include "Engine/Input/TextEntry.h"

namespace {

using zk::TextEntry;

class TextEntryTest : public ::testing::Test {
protected:
    const zk::RunState run_;
};

TEST_F(TextEntryTest, TypingKeepsWholeCharactersWithinTheLimit) {
    TextEntry::Begin("Ace", 5, {});
    TextEntry::Type("é");
    // The text now takes 3 + 2 + 3 = 8 bytes; a limit counted in bytes would have refused this
    // character.
    TextEntry::Type("星");
    EXPECT_EQ(TextEntry::text(), "Aceé星");
    TextEntry::Type("x");
    EXPECT_EQ(TextEntry::text(), "Aceé星") << "five characters, however many bytes";
    TextEntry::Erase();
    EXPECT_EQ(TextEntry::text(), "Aceé") << "the last character goes whole";
    TextEntry::Replace("Comète et plus");
    EXPECT_EQ(TextEntry::text(), "Comèt");
}

TEST_F(TextEntryTest, TextThatIsNotUtf8OrHoldsControlCharactersIsNotTaken) {
    TextEntry::Begin("", 24, {});
    TextEntry::Type("\xff");
    // Refused as a whole: not even the a before the line break is kept.
    TextEntry::Type("a\nb");
    TextEntry::Replace("tab\there");
    EXPECT_EQ(TextEntry::text(), "");
    TextEntry::Type("ok");
    EXPECT_EQ(TextEntry::text(), "ok");
}

TEST_F(TextEntryTest, EnterAndEscapeEndTheTypingAndClosedFieldsTakeNothing) {
    TextEntry::Begin("a", 24, {});
    TextEntry::Submit();
    EXPECT_EQ(TextEntry::state(), TextEntry::State::Submitted);
    TextEntry::Type("b");
    EXPECT_EQ(TextEntry::text(), "a") << "nothing after Enter";
    TextEntry::Begin("c", 24, {});
    TextEntry::Cancel();
    EXPECT_EQ(TextEntry::state(), TextEntry::State::Cancelled);
    TextEntry::End();
    EXPECT_EQ(TextEntry::state(), TextEntry::State::Closed);
    TextEntry::Type("d");
    // Closing the field leaves its last text readable.
    EXPECT_EQ(TextEntry::text(), "c");
}

}  // namespace
