/*
 * Checks the game's general helper component and the leaderboard identifiers it hands out. The
 * helper tests build objects in a small engine world and move game time forward by hand, so waits
 * take no real time. Adding a helper also makes it the shared instance, which is why each test
 * starts with an engine of its own. The identifier tests need no engine: they call static methods
 * and parse settings text directly.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Loop/Engine.h"
#include "Script/HelperGeneral.h"
#include "Script/LeaderboardIds.h"

namespace {

class HelperGeneralTest : public ::testing::Test {
protected:
    // Gives each helper an object of its own. The world owns both, so the reference is good until
    // that object is destroyed.
    HelperGeneral& AddHelper(const std::string& name) {
        return engine.world().CreateObject(name).AddComponent<HelperGeneral>();
    }

    zk::Engine engine;
};

TEST_F(HelperGeneralTest, FriendTotalsPerLevelAndTheLastAnswerForOthers) {
    HelperGeneral& helper = AddHelper("Helper");
    // Has to come before any known level is asked for, since that answer would be remembered.
    EXPECT_EQ(helper.GetTotalFriend(0), 0) << "a fresh helper has no previous answer";

    // Level -1 is a known level with its own total, unlike 0, 13 and -2 below, which have none.
    const std::pair<int, int> planets[] = {{1, 15},  {2, 18},  {3, 16}, {4, 21}, {5, 20},
                                           {6, 24},  {7, 24},  {8, 26}, {9, 25}, {10, 20},
                                           {11, 10}, {12, 15}, {-1, 7}};
    for (const auto& [level, friends] : planets) {
        EXPECT_EQ(helper.GetTotalFriend(level), friends) << "level " << level;
    }
    // Sets the remembered answer to 21, a total that no other level here has. The three unknown
    // levels must then all return 21, so asking for one does not change what is remembered.
    EXPECT_EQ(helper.GetTotalFriend(4), 21);
    for (int other : {0, 13, -2}) {
        EXPECT_EQ(helper.GetTotalFriend(other), 21) << "level " << other;
    }
}

TEST_F(HelperGeneralTest, ASecondHelperIsReportedAndTakesOver) {
    // No helper exists yet in this test, and asking for one throws instead of returning null.
    EXPECT_THROW(HelperGeneral::Instance(), zk::NullReference);
    zk::LogCapture log;
    HelperGeneral& first = AddHelper("First");
    EXPECT_EQ(&HelperGeneral::Instance(), &first);
    EXPECT_EQ(log.count(zk::LogLevel::Error, "Multiple instances!"), 0);

    // The newcomer is reported but not refused: the error is logged once and the shared instance
    // moves to it.
    HelperGeneral& second = AddHelper("Second");
    EXPECT_EQ(&HelperGeneral::Instance(), &second);
    EXPECT_EQ(log.count(zk::LogLevel::Error, "Multiple instances!"), 1);

    zk::Destroy(second.gameObject());
    // Destroying takes effect when the world flushes. Afterwards the lookup throws although the
    // first helper still exists, so the instance does not fall back to it.
    engine.world().FlushDestroyed();
    EXPECT_THROW(HelperGeneral::Instance(), zk::NullReference)
        << "a removed helper is no longer reachable";
}

TEST_F(HelperGeneralTest, SetActiveOnOffWaitsItsGameTimeAndEndsWithItsStarter) {
    HelperGeneral& starter = AddHelper("Starter");
    zk::GameObject& target = engine.world().CreateObject("Target");
    // The call makes a routine and StartOn ties it to a component. The steps of 1.45 s and 0.1 s
    // fall on either side of the 1.5 s wait, so rounding at the exact moment cannot decide the
    // result.
    HelperGeneral::setActiveOnOff(&target, false, 1.5f).StartOn(starter);
    engine.Advance(1.45f);
    EXPECT_TRUE(target.activeSelf()) << "still on 1.45 s after the start";
    engine.Advance(0.1f);
    EXPECT_FALSE(target.activeSelf()) << "off once 1.5 s have passed";

    target.SetActive(true);
    HelperGeneral::setActiveOnOff(&target, false, 1.5f).StartOn(starter);
    // The starter goes before the wait is over, and 2 s would have been enough for the switch. The
    // target staying on therefore shows that the routine was dropped.
    zk::Destroy(starter.gameObject());
    engine.Advance(2.0f);
    EXPECT_TRUE(target.activeSelf()) << "the routine ends with the component that started it";
}

TEST_F(HelperGeneralTest, ShowAndDestroyRemovesTheObjectAfterItsWait) {
    HelperGeneral& starter = AddHelper("Starter");
    zk::GameObject& flash = engine.world().CreateObject("Flash");
    // The reference can be tested after the object is gone; touching the plain C++ reference then
    // would be undefined.
    const zk::ObjectRef ref(&flash);
    HelperGeneral::showAndDestroy(ref, 0.5f).StartOn(starter);
    engine.Advance(0.45f);
    EXPECT_TRUE(ref);
    engine.Advance(0.1f);
    EXPECT_FALSE(ref) << "removed 0.5 s after the start";
}

// A screen of another shape shows more of the world than the play area: a hidden switch must
// not be moved somewhere it could turn up, but switched off.
TEST_F(HelperGeneralTest, PosHideSwitchesTheObjectOffWhereItStands) {
    HelperGeneral& helper = AddHelper("Helper");
    zk::GameObject& parent = engine.world().CreateObject("Menu");
    parent.transform().setPosition({3, 4, 1});
    zk::GameObject& child = engine.world().CreateObject("Switch", &parent.transform());
    helper.posHide(child);
    EXPECT_FALSE(child.activeSelf());
    EXPECT_TRUE(parent.activeSelf());
    // The child has no offset of its own and so stands where its parent does. Exact equality holds
    // because hiding must not move it at all.
    EXPECT_EQ(child.transform().position(), (zk::Vec3{3, 4, 1}));
}

// The corner is the play area's, whatever the screen's shape; the centre is the whole pixel at
// the screen's middle.
TEST_F(HelperGeneralTest, CornerGapMeasuresFromTheWholePixelCentreToThePlayAreasCorner) {
    struct Case {
        int width, height;
        float x, y;
    };
    // 1081 x 1921: the play area is 1080.56 x 1921 pixels from x = 0.22, at 100.05 pixels a
    // unit, and the centre pixel (540, 960) lies left of and below its middle.
    const float unit = 1921.0f / 1920.0f * 100.0f;
    // In the plain case half the play area is 5.4 by 9.6 units, and the expected gap is 0.6 less
    // each way: 4.8 and 9.0. At 1920 x 1080 the play area is 607.5 pixels wide at 56.25 pixels a
    // unit, so half is again 303.75 / 56.25 = 5.4. The odd size differs because its centre is
    // rounded down to pixel (540, 960).
    for (const Case c : {Case{1080, 1920, 4.8f, 9.0f},
                         Case{1081, 1921, 540.78f / unit - 0.6f, 961.0f / unit - 0.6f},
                         Case{1920, 1080, 4.8f, 9.0f}, Case{1080, 2520, 4.8f, 9.0f},
                         Case{3240, 1080, 4.8f, 9.0f}}) {
        zk::Screen::SetSize(c.width, c.height);
        const zk::Vec3 gap = HelperGeneral::posGapToCorner();
        EXPECT_NEAR(gap.x, c.x, 1e-3f) << c.width << " x " << c.height;
        EXPECT_NEAR(gap.y, c.y, 1e-3f) << c.width << " x " << c.height;
    }
}

TEST(LeaderboardIds, EveryPlanetHasItsOwnIdentifierFromTheSettingsAsset) {
    // These texts mirror the settings asset and change with it. Planets run from 1 to 12, and 13
    // throws instead of giving an empty identifier.
    EXPECT_EQ(HelperGeneral::leaderB(3), "zelvik_leaderboard_planet_03_placeholder");
    EXPECT_EQ(HelperGeneral::leaderB(12), "zelvik_leaderboard_planet_12_placeholder");
    EXPECT_THROW(HelperGeneral::leaderB(13), std::out_of_range);
    EXPECT_EQ(std::string(HelperGeneral::leaderBoardPlanet) + std::to_string(12),
              "zelvik.planet12");
}

TEST(LeaderboardIds, ABadSettingsFileNamesItsLine) {
    std::string good;
    for (int planet = 1; planet <= 12; ++planet)
        good += "leaderB" + std::to_string(planet) + "=id" + std::to_string(planet) + "\n";
    // The comment line, its Windows line ending and the blank line must all be skipped.
    EXPECT_EQ(LeaderboardIds::Parse("# ids\r\n\n" + good, "L.txt").leaderB(7), "id7");

    const std::pair<std::string, std::string> cases[] = {
        {good + "leaderB3=again\n", "L.txt:13: leaderB3 repeated"},
        {"leaderB1 id\n", "L.txt:1: expected leaderB1=… to leaderB12=…"},
        {"leaderB13=id\n", "L.txt:1: expected leaderB1=… to leaderB12=…"},
        {"leaderB01=id\n", "L.txt:1: expected leaderB1=… to leaderB12=…"},
        {"leaderB1=\n", "L.txt:1: leaderB1 is empty"},
        {"leaderB1=id\n", "L.txt: leaderB2 is missing"},
    };
    for (const auto& [text, expected] : cases) {
        try {
            LeaderboardIds::Parse(text, "L.txt");
            // Reached when the text was accepted; without it a missing exception would let the
            // case pass.
            ADD_FAILURE() << "expected " << expected << ", got no error";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), expected);
        }
    }
}

}  // namespace
