// Every planet's battle, and the extra level's, played through by the built-in player: its wave
// file can be completed without shooting a friend, and its friends add up to the planet's
// total.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Store/Prefs.h"
#include "Script/Autoplayer.h"
#include "Script/HelperGeneral.h"
#include "Script/OrbitController.h"
#include "Script/StoredKeys.h"
#include "Tests/FrontEndScenario.h"

namespace {

using zk::Prefs;

class PlanetBattlesTest : public FrontEndScenario, public ::testing::WithParamInterface<int> {
protected:
    static std::string SceneOf(int level) {
        return level < 0 ? "Scene_1" : "Scene" + std::to_string(level);
    }
    // Frames with the built-in player at the controls while the battle scene lasts, for at most
    // `seconds` of game time; returns the game time the battle took to be complete, or a
    // negative value when it never was.
    float Play(int level, float seconds) {
        const double start = zk::Time::timeExact();
        float complete = -1.0f;
        while (Scene() == SceneOf(level) && zk::Time::timeExact() < start + seconds) {
            player.Step();
            Step();
            if (Scene() != SceneOf(level)) break;
            const auto& battle =
                *zk::GameObject::FindWithTag("GameController")->GetComponent<OrbitController>();
            gameOver = gameOver || battle.isGameOverState;
            if (complete < 0.0f && battle.isCompleteState)
                complete = static_cast<float>(zk::Time::timeExact() - start);
        }
        return complete;
    }

    Autoplayer player;
    bool gameOver = false;
};

TEST_P(PlanetBattlesTest, TheAutoplayerCompletesTheBattleRescuingEveryFriend) {
    const int level = GetParam();
    Prefs::SetInt(StoredKeys::LevelNumber, level);
    Prefs::SetInt(StoredKeys::LifeNumber, 5);
    Prefs::SetInt(StoredKeys::ContinueNumber(level), 1);
    Open(SceneOf(level));
    const float complete = Play(level, 180.0f);
    EXPECT_GE(complete, 0.0f) << "the battle was not completed";
    EXPECT_LT(complete, 120.0f) << "well within the countdown";
    EXPECT_FALSE(gameOver) << "no friend was shot, not even after the last wave";
    EXPECT_EQ(Scene(), "Level") << "it touched Finish";
    EXPECT_EQ(Prefs::GetString(StoredKeys::GameState), "COMPLETED");
    const int total = HelperGeneral::Instance().GetTotalFriend(level);
    EXPECT_EQ(Prefs::GetInt(StoredKeys::GameScore(level)), total);
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LifeNumber), 5);
}

// Left alone, a real planet's battle is lost to the countdown: nothing in the level data ends a
// battle in the player's favour by itself.
TEST_P(PlanetBattlesTest, WithoutInputTheBattleIsLostWhenTheCountdownRunsOut) {
    const int level = GetParam();
    Prefs::SetInt(StoredKeys::LevelNumber, level);
    Prefs::SetInt(StoredKeys::LifeNumber, 5);
    Prefs::SetInt(StoredKeys::ContinueNumber(level), 1);
    Open(SceneOf(level));
    const double start = zk::Time::timeExact();
    while (Scene() == SceneOf(level) && zk::Time::timeExact() < start + 182.0) Step();
    EXPECT_EQ(Scene(), "Level") << "no checkpoint was reached, so the level screen follows";
    EXPECT_NEAR(zk::Time::timeExact() - start, 181.0, 0.1) << "180 s of countdown, then 1 s";
    EXPECT_EQ(Prefs::GetString(StoredKeys::GameState), "GAMEOVER");
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LifeNumber), 4);
    EXPECT_EQ(Prefs::GetInt(StoredKeys::GameScore(level)), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryBattle, PlanetBattlesTest,
                         ::testing::Values(-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12),
                         [](const auto& instance) {
                             return instance.param < 0 ? std::string("Extra")
                                                       : "Planet" + std::to_string(instance.param);
                         });

}  // namespace
