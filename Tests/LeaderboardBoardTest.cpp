/*
 * Plays the home scene through taps and reads the leaderboard board's texts, switches and scroll
 * position back from its objects. The scenario base class supplies the scene, clock, game service
 * and input, while the helpers here turn planet and row numbers into object paths. Anything that
 * decides what the service knows, such as planted scores or a signed-out player, is set up before
 * the home scene opens. The board is then opened by tapping its button, as a player would.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/Store/Prefs.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRect.h"
#include "Script/StoredKeys.h"
#include "Tests/Engine/TempFolder.h"
#include "Tests/FrontEndScenario.h"

namespace {

using zk::LogLevel;
using zk::Prefs;

constexpr const char* kBoard = "LeaderboardCanvas";
// Ends in a slash, like the content path below, so that an object's name can be added directly.
constexpr const char* kPanel = "LeaderboardCanvas/Panel/";
constexpr const char* kContent = "LeaderboardCanvas/Panel/Scores/Content/";

// Planet 1 played in an earlier week, on this week's Monday and today (the scenario's clock
// stands on Wednesday 2024-05-01, 12:00 UTC); planet 2 once today; planet 3 never.
constexpr const char* kPlanted = R"({"zelvik-leaderboards": 1, "leaderboards": {
  "zelvik_leaderboard_planet_01_placeholder": {"best": 15, "reports": [
    {"score": 9, "utc": "2024-04-20T10:00:00Z"}, {"score": 15, "utc": "2024-04-29T00:00:00Z"},
    {"score": 12, "utc": "2024-05-01T08:00:00Z"}, {"score": 14, "utc": "2024-04-28T23:59:59Z"}]},
  "zelvik_leaderboard_planet_02_placeholder": {"best": 0, "reports": [
    {"score": 0, "utc": "2024-05-01T10:00:00Z"}]}}})";

class LeaderboardBoardTest : public FrontEndScenario {
protected:
    void OpenHome() {
        Open("Scene0");
        Step(2);
    }
    // The board is shown and hidden by its canvas's enabled flag, so its objects can still be
    // looked up by path while it is closed.
    bool BoardShown() { return Object(kBoard).GetComponent<zk::Canvas>()->enabled(); }
    // Numbers are padded to two digits: planet 1 with "Me" gives
    // "LeaderboardCanvas/Panel/Scores/Content/Section01/Me", and planet 12 gives Section12.
    static std::string Section(int planet, const std::string& text) {
        return kContent + std::string("Section") + (planet < 10 ? "0" : "") +
               std::to_string(planet) + "/" + text;
    }
    // Builds on the section path in the same way: planet 1, place 2, "Name" ends in
    // Section01/Row02/Name.
    static std::string Row(int planet, int place, const char* column) {
        return Section(planet, std::string("Row") + (place < 10 ? "0" : "") +
                                   std::to_string(place) + "/" + column);
    }
};

TEST_F(LeaderboardBoardTest, EachPlanetShowsTheTopRankAndPlayersOfTheChosenSpan) {
    TempFolder::Write(LeaderboardsFile(), kPlanted);
    // Must follow the write, so that the new service starts with the planted file in place.
    RestartGameService();
    OpenHome();
    // Taken before the board opens, to show later that the board really changes the picture.
    const auto home = Picture();
    EXPECT_FALSE(BoardShown());

    Tap("pfRating");
    ASSERT_TRUE(BoardShown());
    EXPECT_TRUE(gameService->IsLeaderboardUIShown());
    EXPECT_NE(Picture(), home);
    EXPECT_EQ(TextOf(std::string(kPanel) + "tmPlayer"), "Player: Player");
    EXPECT_FALSE(Object(std::string(kPanel) + "pfRename").activeSelf())
        << "the device's own service has no names to change";

    struct Expected {
        const char* tab;
        int planet1Best;
        const char* planet2;
    };
    // The week begins on Monday 00:00 UTC, the day at 00:00 UTC.
    const Expected spans[] = {{"pfAllTime", 15, "Your rank: 1   Best: 0"},
                              {"pfWeekly", 15, "Your rank: 1   Best: 0"},
                              {"pfDaily", 12, "Your rank: 1   Best: 0"}};
    // The 15 was reported at the very first instant of Monday, so it counts for the week; if that
    // edge were left out, the weekly best would be 12. Today holds just the 12 from 08:00, so the
    // daily best drops to it.
    for (const auto& span : spans) {
        SCOPED_TRACE(span.tab);
        Tap(std::string(kPanel) + "Tabs/" + span.tab);
        const std::string best = std::to_string(span.planet1Best);
        EXPECT_EQ(TextOf(Section(1, "Name")), "Planet 1");
        EXPECT_EQ(TextOf(Section(1, "Players")), "Players: 1");
        EXPECT_EQ(TextOf(Section(1, "Me")), "Your rank: 1   Best: " + best);
        EXPECT_EQ(TextOf(Row(1, 1, "Rank")), "1");
        EXPECT_EQ(TextOf(Row(1, 1, "Name")), "Player");
        EXPECT_EQ(TextOf(Row(1, 1, "Score")), best);
        // The device's service knows a single player, so the second row is switched off.
        EXPECT_FALSE(Object(Row(1, 2, "Name")).activeInHierarchy());
        // A best of 0 is a real score with a rank, and must not be shown like planet 3, which has
        // no reports.
        EXPECT_EQ(TextOf(Section(2, "Me")), span.planet2);
        EXPECT_EQ(TextOf(Section(3, "Me")), "No score yet");
        EXPECT_EQ(TextOf(Section(3, "Players")), "Players: 0");
        EXPECT_FALSE(Object(Row(3, 1, "Name")).activeInHierarchy());
        EXPECT_EQ(TextOf(Section(12, "Name")), "Planet 12");
    }

    Tap(std::string(kPanel) + "pfClose");
    EXPECT_FALSE(BoardShown());
    // Closing has to reach the service too, not just hide the canvas.
    EXPECT_FALSE(gameService->IsLeaderboardUIShown());
}

TEST_F(LeaderboardBoardTest, TheListScrollsToTheLastPlanet) {
    OpenHome();
    Tap("pfRating");
    // Looks the section up afresh on each call, so the same question can be asked before and after
    // the drag.
    const auto height = [] {
        return Object(Section(12, "Name")).GetComponent<zk::UIRect>()->designRect().y;
    };
    const float before = height();
    auto& scroll = *Object(std::string(kPanel) + "Scores").GetComponent<zk::ScrollRect>();
    EXPECT_FLOAT_EQ(scroll.normalizedPosition(), 1.0f) << "it opens at the top";
    Press(std::string(kPanel) + "Scores");
    // Moves the held pointer up by 40 twenty times, 800 in all, with a frame after each move so
    // that the list sees a drag and not one jump.
    for (int i = 0; i < 20; ++i) {
        const zk::Vec2 at = zk::Input::mousePosition();
        zk::Input::PointerMove(0, {at.x, at.y + 40.0f});
        Step();
    }
    Release();
    EXPECT_GT(height(), before) << "the drag moved the list up";
    // The position is 1 at the top and falls as the list moves towards its end.
    EXPECT_LT(scroll.normalizedPosition(), 1.0f);
}

TEST_F(LeaderboardBoardTest, WhileTheBoardIsUpTheControlsBelowDoNothing) {
    OpenHome();
    Tap("pfRating");
    Tap("pfMusicOn");
    Tap("pfLanguage");
    // Music is still on, so the tap did not reach the button under the board. The same tap after
    // closing turns it off, which shows that the board was what blocked it.
    EXPECT_EQ(Prefs::GetInt(StoredKeys::Music), 1);
    EXPECT_TRUE(BoardShown()) << "the language menu did not open over it";
    Tap(std::string(kPanel) + "pfClose");
    Tap("pfMusicOn");
    EXPECT_EQ(Prefs::GetInt(StoredKeys::Music), 0) << "the controls work again once it closes";
}

TEST_F(LeaderboardBoardTest, ASignedOutPlayerIsToldSoOnTheBoard) {
    // Comes before the scene opens, so that the home scene never sees a signed-in player.
    PlaySignedOut();
    OpenHome();
    Tap("pfRating");
    // Opening home and tapping the button must report the failed sign-in once between them.
    EXPECT_EQ(log.count(LogLevel::Info, "Android auth failed"), 1);
    ASSERT_TRUE(BoardShown());
    EXPECT_EQ(TextOf(std::string(kPanel) + "tmPlayer"), "You are not signed in");
    // The score list and tabs are switched off as objects, while the panel stays up with its
    // message and a working close button.
    EXPECT_FALSE(Object(std::string(kPanel) + "Scores").activeSelf()) << "no scores to show";
    EXPECT_FALSE(Object(std::string(kPanel) + "Tabs").activeSelf());
    Tap(std::string(kPanel) + "pfClose");
    EXPECT_FALSE(BoardShown());
}

}  // namespace
