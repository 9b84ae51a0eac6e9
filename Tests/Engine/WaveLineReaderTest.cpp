/*
 * Checks ReadWaveLines from two sides: a sound two-line file must yield the right fields, and
 * broken files must be refused with the number of the first bad line and the reason. The refusals
 * run as a table whose rows go through ErrorOf, which turns an exception into plain text that can
 * be compared. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Tests/Engine/WaveLineReader.h"

namespace {

// Gives the reader's complaint as text, or "no error" when it returns normally, so one string
// comparison covers both outcomes. Only std::runtime_error is caught; an exception of another type
// escapes and fails the test.
std::string ErrorOf(const std::string& text) {
    try {
        ReadWaveLines(text);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

TEST(WaveLineReader, ReadsEveryFieldOfAGoodLine) {
    // The two lines differ where the format allows a choice: the first names its movement and ends
    // in x,y, while the second writes movement 2, a negative sense and 0,0.
    const auto lines = ReadWaveLines(
        "pfFriend,1,-6,3,-2,3.5,4,rotate,0,1,x,y\n"
        "pfEnemy3,2,7,-1.25,1.79,-1.25,3.3,2,-0.5,-1,0,0\n");
    ASSERT_EQ(lines.size(), 2u);
    const WaveLine& f = lines[0];
    EXPECT_EQ(f.templateName, "pfFriend");
    EXPECT_EQ(f.wave, 1);
    EXPECT_EQ(f.fromX, -6);
    EXPECT_EQ(f.fromY, 3);
    EXPECT_EQ(f.toX, -2);
    EXPECT_EQ(f.toY, 3.5);
    EXPECT_EQ(f.speed, 4);
    EXPECT_EQ(f.movement, "rotate");
    EXPECT_EQ(f.centre, 0);
    EXPECT_EQ(f.sense, 1);
    EXPECT_TRUE(f.home);
    const WaveLine& e = lines[1];
    EXPECT_EQ(e.lineNumber, 2);
    EXPECT_EQ(e.movement, "moveY") << "a movement written as its number";
    EXPECT_EQ(e.centre, -0.5);
    EXPECT_EQ(e.sense, -1);
    EXPECT_FALSE(e.home);
}

TEST(WaveLineReader, NamesTheFirstLineThatBreaksARule) {
    const std::string good = "pfEnemy,1,7,-1,2,-1,3,idle,0,1,0,0\n";
    struct Case {
        std::string text;
        std::string error;
    };
    // Each row breaks one rule and keeps the other fields sound, so the expected message can come
    // from that rule alone.
    const Case cases[] = {
        {good + "\n" + good, "line 2: blank line"},
        {good + "pfEnemy,1,7,-1,2,-1,3,idle,0,1\n", "line 2: 10 fields where 11 or 12 belong"},
        {"pfEnemy,1,7,-1,2,-1,3,idle,0,1,x\n", "line 1: field 10 is \"x\" without \"y\" after it"},
        {"pfEnemy,1,7,-1,2,-1,3,idle,0,1,x,Y\n",
         "line 1: field 10 is \"x\" without \"y\" after it"},
        {"PFENEMY,1,7,-1,2,-1,3,idle,0,1,0,0\n", "line 1: \"PFENEMY\" is none of the fifteen"},
        {"pfEnemy ,1,7,-1,2,-1,3,idle,0,1,0,0\n", "line 1: \"pfEnemy \" is none of the fifteen"},
        {"pfEnemy,1.0,7,-1,2,-1,3,idle,0,1,0,0\n", "line 1: field 1 \"1.0\" is not a whole number"},
        {"pfEnemy,1,7,-1,2,-1 ,3,idle,0,1,0,0\n",
         "line 1: field 5 \"-1 \" is not a decimal number"},
        {"pfEnemy,1,7,-1,2,1e2,3,idle,0,1,0,0\n",
         "line 1: field 5 \"1e2\" is not a decimal number"},
        {"pfEnemy,1,7,-1,2,-1,.5,idle,0,1,0,0\n", "line 1: field 6 \".5\" is not a decimal number"},
        {"pfEnemy,1,7,-1,2,-1,0,idle,0,1,0,0\n", "line 1: speed \"0\" is not above 0"},
        {"pfEnemy,1,7,-1,2,-1,3,MoveX,0,1,0,0\n", "line 1: field 7 \"MoveX\" is not rotate"},
        {"pfEnemy,1,7,-1,2,-1,3,4,0,1,0,0\n", "line 1: field 7 \"4\" is not rotate"},
        {"pfEnemy,1,7,-1,2,-1,3,idle,0,+1,0,0\n", "line 1: field 9 \"+1\" is not a whole number"},
        {"pfEnemy,1,7,-1,2,-1,3,idle,0,1,0,y\n", "line 1: field 11 \"y\" is not a decimal number"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf(c.text);
        // Compares only the start of the message, so a row may leave out the rest of a longer
        // reason, as those ending in "is not rotate" do.
        EXPECT_TRUE(error.starts_with(c.error))
            << "reading\n"
            << c.text << "expected \"" << c.error << "...\", got \"" << error << "\"";
    }
    EXPECT_EQ(ErrorOf(good + good), "no error") << "one line feed at the end is allowed";
    EXPECT_EQ(ErrorOf("pfEnemy,1,7,-1,2,-1,3,idle,0,1,0\r\n"), "no error") << "11 fields, CR LF";
}

}  // namespace
