/*
 * Plays battles frame by frame and checks what they leave in the store: game state, lives, scores
 * and checkpoint. Touches go in through Tap or an Autoplayer, and two helpers run frames until a
 * scene change or a game over and return the game time that took. Keys such as GameScore_3 carry
 * the level number, so tests that read them set LevelNumber before loading. The continue and close
 * tests load a second battle on the same store to see at which wave it starts.
 */
#include "Engine/Services/Analytics.h"
#include "Script/Autoplayer.h"
#include "Script/MenuTop.h"
#include "Tests/CombatFixture.h"

namespace {

// Whole battles in the headless engine, played through touches only.
class CombatScenarioTest : public CombatFixture {
protected:
    // Frames until the battle leaves its scene or `seconds` have passed; returns the game time
    // spent.
    float RunUntilSceneChanges(float seconds, Autoplayer* player = nullptr) {
        float spent = 0;
        while (engine.sceneName() == "TestBattle" && spent < seconds) {
            // The player acts before the frame runs, so that the frame can already take its
            // touches in.
            if (player) player->Step();
            Frame();
            spent += kFrame;
        }
        return spent;
    }
    // There is no time limit here, so the battle must be one that is sure to be lost; with no
    // input the countdown sees to that.
    float RunUntilGameOver() {
        float spent = 0;
        while (!controller().isGameOverState) {
            Frame();
            spent += kFrame;
        }
        return spent;
    }
    // Score.txt to its checkpoint at wave 2, then a friend shot with `timeLeft` on the clock.
    void GameOverAtCheckpoint(float timeLeft) {
        store.SetInt("LevelNumber", 1);
        store.SetInt("ContinueNumber1", 1);
        LoadBattle("Score.txt", 2);
        Frame();
        KillCountedEnemies();
        Advance(1.5f);
        ASSERT_EQ(store.GetInt("Checkpoint"), 2);
        // A known time on the clock lets the caller predict TimeStart, the time that a continue
        // resumes from.
        menuTop().Timer = timeLeft;
        Tap(kIdleFriend);
        Advance(0.1f);
        ASSERT_TRUE(controller().isGameOverState);
    }
    // The friend of Score.txt that waits without moving, in both waves.
    static constexpr zk::Vec3 kIdleFriend{-2, 2, 0};
};

TEST_F(CombatScenarioTest, WithNoInputTheCountdownRunsOutAndTheLevelScreenFollowsASecondLater) {
    store.SetInt("LevelNumber", 2);
    LoadBattle("Score.txt", 2);
    const float played = RunUntilGameOver();
    // The full countdown is 180 s. Time is counted in whole frames, hence the tolerance of two
    // frames.
    EXPECT_NEAR(played, 180.0f, 2 * kFrame);
    const float waited = RunUntilSceneChanges(5.0f);
    EXPECT_NEAR(waited, 1.0f, 2 * kFrame);
    EXPECT_EQ(engine.sceneName(), "Level");
    EXPECT_EQ(store.GetString("GameState"), "GAMEOVER");
    EXPECT_EQ(store.GetInt("LifeNumber"), 4);
    EXPECT_EQ(store.GetInt("GameScore_2"), 0);
}

TEST_F(CombatScenarioTest, TheAutoplayerCompletesABattleOfSixWavesRescuingEveryFriend) {
    store.SetInt("LevelNumber", 3);
    // The old best of 4 is below the 11 friends to be rescued, so the battle has to raise it.
    store.SetInt("BestGameScore_3", 4);
    LoadBattle("Combat6.txt", 6);
    Autoplayer player;
    const float played = RunUntilSceneChanges(180.0f, &player);
    EXPECT_LT(played, 60.0f) << "the battle lasts 180 s at most";
    EXPECT_EQ(engine.sceneName(), "Level") << "it touched Finish";
    EXPECT_EQ(store.GetString("GameState"), "COMPLETED");
    EXPECT_EQ(store.GetInt("GameScore_3"), 11) << "the wave file's 11 friends";
    EXPECT_EQ(store.GetInt("BestGameScore_3"), 11);
    EXPECT_EQ(store.GetInt("LifeNumber"), 5) << "no friend was hit";
}

TEST_F(CombatScenarioTest, ShootingAFriendEndsTheBattle) {
    LoadBattle("FriendBetween.txt", 1);
    Advance(2.0f);
    Tap({0, 1, 0});
    // Tap has already run two frames, which are not part of the measured flight.
    const float flight = RunUntilGameOver();
    EXPECT_LT(flight, 0.3f) << "the bullet's flight to the friend";
    EXPECT_FALSE(launchShoot().isPlayState);
    EXPECT_NEAR(RunUntilSceneChanges(5.0f), 1.0f, 2 * kFrame);
    EXPECT_EQ(store.GetString("GameState"), "GAMEOVER");
    EXPECT_EQ(store.GetInt("LifeNumber"), 4);
}

// The second of two quick shots passes where the only enemy was and meets the friend behind it
// on its flight home: the level is already won, and stays won.
TEST_F(CombatScenarioTest, AFriendHitAfterTheLastKillCostsNothing) {
    store.SetInt("LevelNumber", 4);
    store.SetInt("ContinueNumber4", 1);
    LoadBattle("FriendBehind.txt", 1);
    Advance(2.0f);
    // Each Tap runs two frames, so the second bullet leaves two frames after the first and is
    // still in flight when the enemy goes down.
    Tap({0, 3, 0});
    Tap({0, 3, 0});
    Advance(0.5f);
    ASSERT_TRUE(controller().isCompleteState);
    // Without this the test could pass with the friend never hit, and would prove nothing.
    ASSERT_TRUE(zk::GameObject::FindGameObjectsWithTag("Friend").empty())
        << "the second bullet was to shoot the friend down";
    EXPECT_FALSE(controller().isGameOverState);
    EXPECT_GT(RunUntilSceneChanges(40.0f), 2.0f) << "the winner ceremony, not the game over's 1 s";
    EXPECT_EQ(engine.sceneName(), "Level");
    EXPECT_EQ(store.GetString("GameState"), "COMPLETED");
    EXPECT_EQ(store.GetInt("LifeNumber"), 5);
    // Comparing the whole event list also shows that nothing but the start and the completion was
    // reported, so no loss slipped in between.
    EXPECT_EQ(store.GetInt("ContinueNumber4"), 1);
    std::vector<std::string> events;
    for (const zk::AnalyticsEvent& e : analytics.events()) events.push_back(e.event);
    EXPECT_EQ(events, (std::vector<std::string>{std::string(zk::Analytics::kLevelStart),
                                                std::string(zk::Analytics::kLevelComplete)}));
}

TEST_F(CombatScenarioTest, ShootingDownAPlusThirtyUfoAt170SecondsGives180) {
    LoadBattle("TimePlus.txt", 1);
    Advance(2.0f);
    // 170 plus 30 would be 200, so the cap of 180 has to take effect.
    menuTop().Timer = 170.0f;
    Tap({2, 4, 0});
    // The moment of the hit is not known exactly and the clock runs down after it, so the highest
    // value seen in 30 frames is compared.
    float most = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
        most = std::max(most, menuTop().Timer);
    }
    EXPECT_GE(most, 180.0f - kFrame) << "capped at 180 and then counted down";
    EXPECT_LE(most, 180.0f);
    EXPECT_NE(zk::GameObject::Find("MenuBar/ShotTimePlus"), nullptr) << "the plus sign flashes";
}

TEST_F(CombatScenarioTest, ContinueResumesAtTheCheckpointWaveWithTheTimeLeftPlusThirty) {
    GameOverAtCheckpoint(100.0f);
    // Read before the second battle is loaded, as the expected clock below is worked out from it.
    const float left = store.GetFloat("TimeStart");
    EXPECT_NEAR(left, 100.0f, 0.5f);
    Advance(1.0f + MenuTop::kTouchDelaySeconds);
    EXPECT_EQ(Text("MenuBar/ContinueNumber"), "1/5");
    EXPECT_EQ(Text("MenuBar/LivesNumber"), "4");
    Tap(menuTop().tmContinue->transform().position());
    EXPECT_EQ(engine.sceneName(), "Loading");

    LoadBattle("Score.txt", 2);
    Frame();
    EXPECT_EQ(controller().currentWave, 2);
    // The resumed clock is the stored time plus 30, less the one frame run since loading: from
    // 99.9 it would be 129.9 minus kFrame.
    EXPECT_NEAR(menuTop().Timer, left + 30.0f - kFrame, 1e-3f);
    EXPECT_EQ(Text("MenuBar/Score"), "3/5") << "the friends of wave 1 are rescued";
    // The counter went from 1 to 2, so the next menu would offer the second continue.
    EXPECT_EQ(store.GetInt("ContinueNumber1"), 2);
}

TEST_F(CombatScenarioTest, CloseGivesUpTheCheckpointSoTheNextBattleStartsAtWaveOne) {
    GameOverAtCheckpoint(100.0f);
    Advance(1.0f + MenuTop::kTouchDelaySeconds);
    Tap(menuTop().pfClose->transform().position());
    EXPECT_EQ(engine.sceneName(), "Level");
    EXPECT_EQ(store.GetInt("Checkpoint"), 0);

    // The store is not reset by hand here, so the start at wave 1 comes from Close having cleared
    // the checkpoint.
    LoadBattle("Score.txt", 2);
    Frame();
    EXPECT_EQ(controller().currentWave, 1);
    EXPECT_EQ(Text("MenuBar/Score"), "0/5");
}

}  // namespace
