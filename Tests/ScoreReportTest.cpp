/*
 * Checks that opening the level screen after a battle sends the stored score to the leaderboard of
 * that level. A test signs in or not, lets FinishPlay store a result and open the screen, then
 * looks at the board's best score and the log. Signing in has to come first, because the report is
 * made as the screen starts.
 */
#include <gtest/gtest.h>

#include "Engine/Services/Leaderboard.h"
#include "Engine/Store/Prefs.h"
#include "Script/HelperGeneral.h"
#include "Script/StoredKeys.h"
#include "Tests/FrontEndScenario.h"

namespace {

using zk::LogLevel;
using zk::Prefs;

class ScoreReportTest : public FrontEndScenario {
protected:
    void SignIn() {
        gameService->Authenticate(nullptr);
        Step();
    }
    // Leaves the store as a battle would, then opens the screen and gives it two frames to report.
    void FinishPlay(int level, const std::string& state, int score) {
        Prefs::SetInt(StoredKeys::LevelNumber, level);
        Prefs::SetString(StoredKeys::GameState, state);
        Prefs::SetInt(StoredKeys::GameScore(level), score);
        Prefs::SetInt(StoredKeys::LifeNumber, 3);
        Open("Level");
        Step(2);
    }
    // An empty result means that no score arrived, which keeps it apart from a reported score of
    // 0.
    std::optional<std::int64_t> Best(const std::string& id) const {
        for (const zk::Leaderboard& board : gameService->Leaderboards()) {
            if (board.id == id) return board.best;
        }
        return std::nullopt;
    }
};

TEST_F(ScoreReportTest, EveryFinishedPlayIsReportedToItsPlanetsLeaderboard) {
    SignIn();
    // A score of 0 is reported too.
    FinishPlay(5, "GAMEOVER", 0);
    EXPECT_EQ(Best(HelperGeneral::leaderB(5)), 0);
    FinishPlay(3, "COMPLETED", 16);
    EXPECT_EQ(Best(HelperGeneral::leaderB(3)), 16);
    FinishPlay(-1, "COMPLETED", 7);
    EXPECT_EQ(Best("zelvik.planet-1"), 7) << "other levels use the leaderboard key";
    EXPECT_EQ(log.count(LogLevel::Info, "Reported score successfully"), 3);
}

TEST_F(ScoreReportTest, AFreshStartReportsNothing) {
    SignIn();
    FinishPlay(4, "", 9);
    EXPECT_EQ(Best(HelperGeneral::leaderB(4)), std::nullopt);
    EXPECT_EQ(log.count(LogLevel::Info, "Reported score successfully"), 0);
}

TEST_F(ScoreReportTest, WithoutSignInTheReportIsSkippedAndTheMenuStillShows) {
    // Without SignIn the report gives up with one log line, and the game over menu must still
    // appear.
    FinishPlay(5, "GAMEOVER", 4);
    EXPECT_EQ(log.count(LogLevel::Info, "auth failed - no save"), 1);
    EXPECT_EQ(Best(HelperGeneral::leaderB(5)), std::nullopt);
    EXPECT_TRUE(InView("pfGameOver"));
    EXPECT_TRUE(InView("pfReStart"));
}

}  // namespace
