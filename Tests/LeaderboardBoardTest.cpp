#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Store/Prefs.h"
#include "Engine/UI/Canvas.h"
#include "Script/StoredKeys.h"
#include "Tests/Engine/TempFolder.h"
#include "Tests/FrontEndScenario.h"

namespace {

using zk::LogLevel;
using zk::Prefs;

constexpr const char* kBoard = "LeaderboardCanvas";
constexpr const char* kScores = "LeaderboardCanvas/Panel/Scores";
constexpr const char* kRows = "LeaderboardCanvas/Panel/Scores/Rows";
constexpr const char* kPlayer = "LeaderboardCanvas/Panel/tmPlayer";
constexpr const char* kClose = "LeaderboardCanvas/Panel/pfClose";

// Planet 1 played four times, planet 2 once; planet 3's board names no player's score.
constexpr const char* kPlanted = R"({"zelvik-leaderboards": 1, "leaderboards": {
  "zelvik_leaderboard_planet_01_placeholder": {"best": 15, "reports": [
    {"score": 9, "utc": "2024-05-01T10:00:00Z"}, {"score": 15, "utc": "2024-05-01T11:00:00Z"},
    {"score": 12, "utc": "2024-05-01T12:00:00Z"}, {"score": 14, "utc": "2024-05-01T13:00:00Z"}]},
  "zelvik_leaderboard_planet_02_placeholder": {"best": 0, "reports": [
    {"score": 0, "utc": "2024-05-01T10:00:00Z"}]}}})";

class LeaderboardBoardTest : public FrontEndScenario {
protected:
    void OpenHome() {
        Open("Scene0");
        Step(2);
    }
    bool BoardShown() { return Object(kBoard).GetComponent<zk::Canvas>()->enabled(); }
    std::string Row(int planet, const char* column) {
        return TextOf(std::string(kRows) + "/Row" + (planet < 10 ? "0" : "") +
                      std::to_string(planet) + "/" + column);
    }
};

TEST_F(LeaderboardBoardTest, TheBoardListsEachPlanetsBestAndLatestReports) {
    TempFolder::Write(LeaderboardsFile(), kPlanted);
    RestartGameService();
    OpenHome();
    const auto home = Picture();
    EXPECT_FALSE(BoardShown());

    Tap("pfRating");
    ASSERT_TRUE(BoardShown());
    EXPECT_TRUE(gameService->IsLeaderboardUIShown());
    EXPECT_NE(Picture(), home);
    EXPECT_EQ(TextOf(kPlayer), "Player: Player");
    struct Expected {
        int planet;
        const char* best;
        const char* recent;
    };
    const Expected rows[] = {{1, "15", "14  12  15"}, {2, "0", "0"}, {3, "-", ""}, {12, "-", ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE("planet " + std::to_string(row.planet));
        EXPECT_EQ(Row(row.planet, "Name"), "Planet " + std::to_string(row.planet));
        EXPECT_EQ(Row(row.planet, "Best"), row.best);
        EXPECT_EQ(Row(row.planet, "Recent"), row.recent) << "the newest three, newest first";
    }

    Tap(kClose);
    EXPECT_FALSE(BoardShown());
    EXPECT_FALSE(gameService->IsLeaderboardUIShown());
}

TEST_F(LeaderboardBoardTest, WhileTheBoardIsUpTheControlsBelowDoNothing) {
    OpenHome();
    Tap("pfRating");
    Tap("pfMusicOn");
    Tap("pfLanguage");
    EXPECT_EQ(Prefs::GetInt(StoredKeys::Music), 1);
    EXPECT_TRUE(BoardShown()) << "the language menu did not open over it";
    Tap(kClose);
    Tap("pfMusicOn");
    EXPECT_EQ(Prefs::GetInt(StoredKeys::Music), 0) << "the controls work again once it closes";
}

TEST_F(LeaderboardBoardTest, ASignedOutPlayerIsToldSoOnTheBoard) {
    PlaySignedOut();
    OpenHome();
    Tap("pfRating");
    EXPECT_EQ(log.count(LogLevel::Info, "Android auth failed"), 1);
    ASSERT_TRUE(BoardShown());
    EXPECT_EQ(TextOf(kPlayer), "You are not signed in");
    EXPECT_FALSE(Object(kScores).activeSelf()) << "no scores to show, nor their heads";
    Tap(kClose);
    EXPECT_FALSE(BoardShown());
    Tap("pfRating");
    zk::Keyboard::KeyDown(zk::Keyboard::Key::Escape);
    Step();
    EXPECT_FALSE(BoardShown()) << "Escape closes it too";
}

}  // namespace
