/*
 * Runs battles from small wave files and checks how the controller counts waves and friends, keeps
 * checkpoints, changes the time and ends the level. Progress is written to the store before
 * LoadBattle, and the first Frame lets the controller act on it. From there a test clears waves,
 * sets timeAdjust or raises isGameOverState, and reads the outcome from the scene, the store and
 * the recorded analytics events.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Analytics.h"
#include "Script/OrbitController.h"
#include "Tests/BattleFixture.h"

namespace {

class OrbitControllerTest : public BattleFixture {
protected:
    // Clears the current wave and runs the frame in which the controller notices.
    void ClearWave() {
        KillCountedEnemies();
        Frame();
    }
    zk::Vec3 PlanetScale() { return Object("Planet").transform().localScale(); }
    // The order of the components matters: index 0 belongs to the first wave, index 1 to the
    // second.
    std::vector<zk::AudioSource*> Tunes() {
        return Object("MenuBar").GetComponents<zk::AudioSource>();
    }
};

TEST_F(OrbitControllerTest, TheScoreCountsTheFriendsOfEveryClearedWave) {
    store.SetInt("LevelNumber", 3);
    // The first wave of this file holds 3 friends and the second 2. They are added when their wave
    // is cleared, hence 0/5, 3/5 and 5/5.
    LoadBattle("Score.txt", 2);
    Frame();
    EXPECT_EQ(Text("MenuBar/Score"), "0/5");
    EXPECT_FALSE(controller().isCompleteState);

    ClearWave();
    EXPECT_EQ(Text("MenuBar/Score"), "3/5");
    EXPECT_EQ(controller().currentWave, 2);
    EXPECT_TRUE(Object("MenuBar/ScoreEffect").activeSelf()) << "the score flashes";
    Advance(1.5f);
    EXPECT_EQ(zk::GameObject::Find("MenuBar/ScoreEffect"), nullptr) << "for 1.5 s";

    ClearWave();
    EXPECT_EQ(Text("MenuBar/Score"), "5/5");
    EXPECT_TRUE(controller().isCompleteState);
    EXPECT_FALSE(launchShoot().isPlayState);
    // One more frame is allowed after completion before the stored score is read. The key ends in
    // the level number set above.
    Frame();
    EXPECT_EQ(store.GetInt("GameScore_3"), 5);
}

TEST_F(OrbitControllerTest, TheBestScoreIsKeptOrRaised) {
    // Both battles score 5: a best of 10 is kept, a best of 4 is raised to 5.
    const std::pair<int, int> cases[] = {{10, 10}, {4, 5}};
    for (const auto& [storedBest, expected] : cases) {
        store.SetInt("LevelNumber", 3);
        store.SetInt("BestGameScore_3", storedBest);
        LoadBattle("Score.txt", 2);
        Frame();
        ClearWave();
        ClearWave();
        Frame();
        EXPECT_EQ(store.GetInt("BestGameScore_3"), expected) << "with a best of " << storedBest;
    }
}

TEST_F(OrbitControllerTest, LabelAndPlanetFollowTheWavesAndEachWaveBecomesTheCheckpoint) {
    LoadBattle("SixWaves.txt", 6);
    Frame();
    // The first wave is no checkpoint, so the label starts at 0 although the planet already shows
    // its first sixth.
    EXPECT_EQ(Text("WaveLabel"), "Checkpoint > 0");
    EXPECT_EQ(Object("WaveLabel").transform().position(), (zk::Vec3{0, -8, 0}));
    EXPECT_NEAR(PlanetScale().x, 1.0f / 6.0f, 1e-6f);

    // Clearing wave 1 starts wave 2, so the loop begins there and ends with wave 6 running. The
    // planet grows with the wave's share of the total, in x and y but not in z: wave 3 of 6 gives
    // 0.5.
    for (int wave = 2; wave <= 6; ++wave) {
        ClearWave();
        Frame();
        EXPECT_EQ(store.GetInt("Checkpoint"), wave);
        EXPECT_EQ(Text("WaveLabel"), "Checkpoint > " + std::to_string(wave));
        EXPECT_NEAR(PlanetScale().x, wave / 6.0f, 1e-6f) << "wave " << wave;
        EXPECT_NEAR(PlanetScale().y, wave / 6.0f, 1e-6f) << "wave " << wave;
        EXPECT_EQ(PlanetScale().z, 1.0f);
    }
    ClearWave();
    EXPECT_TRUE(controller().isCompleteState);
    EXPECT_EQ(PlanetScale(), (zk::Vec3{1, 1, 1}));
}

TEST_F(OrbitControllerTest, AContinueResumesAtItsCheckpointWithTheTimeLeftPlusThirty) {
    // The new time is the stored time plus 30, at most 180: 100 becomes 130, and 170 would be 200
    // but stops at 180. A stored 0 means that no time was left over and gives the full 180 rather
    // than 30.
    const std::pair<float, float> cases[] = {{100.0f, 130.0f}, {170.0f, 180.0f}, {0.0f, 180.0f}};
    for (const auto& [timeLeft, expected] : cases) {
        store.SetInt("Checkpoint", 3);
        store.SetFloat("TimeStart", timeLeft);
        LoadBattle("SixWaves.txt", 6);
        Frame();
        EXPECT_NEAR(menuTop().Timer, expected - kFrame, 1e-4f)
            << "with " << timeLeft << " s left, after a frame of countdown";
        // The stored time is used up by the load, so a later battle cannot start from it again.
        EXPECT_EQ(store.GetFloat("TimeStart"), 0.0f);
        EXPECT_EQ(controller().currentWave, 3);
        EXPECT_EQ(Ufos().size(), 2u) << "only wave 3 is spawned";
        // This file has one friend per wave, so the two waves skipped by the checkpoint give 2 of
        // 6 and the planet stands at 3/6.
        EXPECT_EQ(Text("MenuBar/Score"), "2/6") << "waves 1 and 2 count as rescued";
        EXPECT_EQ(Text("WaveLabel"), "Checkpoint > 3");
        EXPECT_NEAR(PlanetScale().x, 0.5f, 1e-6f);
    }
}

TEST_F(OrbitControllerTest, ABattleEnteredWithoutLivesStandsStill) {
    store.SetInt("LifeNumber", 0);
    LoadBattle("SixWaves.txt", 6);
    // The wave is still spawned without lives, but two seconds pass without its ufos moving from
    // their starting place.
    Advance(2.0f);
    EXPECT_FALSE(launchShoot().isPlayState);
    ASSERT_EQ(Ufos().size(), 2u);
    EXPECT_EQ(UfoAt(0), (zk::Vec3{0, 12, 0})) << "the copies stand where their template stands";

    // Killing the enemies normally brings the next wave. With play stopped the controller must not
    // react, so the wave number stays 1 and the label is never written.
    ClearWave();
    Advance(1.0f);
    EXPECT_EQ(controller().currentWave, 1) << "no wave starts";
    EXPECT_EQ(Text("WaveLabel"), "");
}

TEST_F(OrbitControllerTest, TimeBonusesAreClampedAndOnlyAppliedDuringPlay) {
    LoadBattle("SixWaves.txt", 6);
    Frame();
    // The countdown stands still, so only the controller changes the time.
    menuTop().setEnabled(false);
    struct Case {
        float timer, adjust, expected;
    };
    // The sums are limited to 0 and 180: 170 + 30 stops at 180 and 20 - 30 at 0. The adjustment is
    // set back to zero once applied, or it would be added again in the next frame.
    for (const Case c : {Case{170, 30, 180}, Case{100, 30, 130}, Case{20, -30, 0}}) {
        menuTop().Timer = c.timer;
        controller().timeAdjust = c.adjust;
        Frame();
        EXPECT_EQ(menuTop().Timer, c.expected) << c.timer << " + " << c.adjust;
        EXPECT_EQ(controller().timeAdjust, 0.0f);
    }
    launchShoot().isPlayState = false;
    menuTop().Timer = 50;
    controller().timeAdjust = 30;
    Frame();
    EXPECT_EQ(menuTop().Timer, 50.0f) << "a bonus pending when play stops is never applied";
}

TEST_F(OrbitControllerTest, LevelStartIsReportedWithTheProgressRead) {
    store.SetInt("LevelNumber", 3);
    store.SetInt("LifeNumber", 4);
    store.SetInt("Checkpoint", 2);
    LoadBattle("SixWaves.txt", 6);
    Frame();
    // A single event after the first frame: the start is reported once, with the checkpoint as it
    // was stored.
    ASSERT_EQ(analytics.events().size(), 1u);
    const zk::AnalyticsEvent& start = analytics.events()[0];
    EXPECT_EQ(start.event, zk::Analytics::kLevelStart);
    EXPECT_EQ(start.levelName, "3");
    EXPECT_EQ(start.fields,
              (std::map<std::string, int>{
                  {"Level number", 3}, {"Life number", 4}, {"Checkpoint number", 2}}));
}

TEST_F(OrbitControllerTest, AGameOverTakesALifeStoresTheTimeAndCountsTheContinueOnce) {
    store.SetInt("LevelNumber", 3);
    store.SetInt("ContinueNumber3", 1);
    LoadBattle("Score.txt", 2);
    Frame();
    ClearWave();
    menuTop().Timer = 42.5f;
    controller().isGameOverState = true;
    // The second frame repeats the game over state. Life, continue number and event count must not
    // change again, which would show as 3 lives, 3 continues or a third event.
    Frame();
    Frame();

    EXPECT_EQ(store.GetString("GameState"), "GAMEOVER");
    EXPECT_EQ(store.GetInt("LifeNumber"), 4);
    // The time is stored exactly as it stood when the game over was raised, with no further frame
    // of countdown taken off. A continue builds on this value.
    EXPECT_EQ(store.GetFloat("TimeStart"), 42.5f);
    EXPECT_EQ(store.GetInt("ContinueNumber3"), 2);
    EXPECT_EQ(store.GetInt("GameScore_3"), 3) << "the friends of the cleared wave";
    EXPECT_FALSE(launchShoot().isPlayState);
    ASSERT_EQ(analytics.events().size(), 2u);
    EXPECT_EQ(analytics.events()[1].event, zk::Analytics::kGameOver);
    EXPECT_EQ(analytics.events()[1].levelName, "3");
    EXPECT_EQ(analytics.events()[1].fields, (std::map<std::string, int>{{"Level number", 3},
                                                                        {"Life number", 4},
                                                                        {"Checkpoint number", 0},
                                                                        {"Game score", 3},
                                                                        {"Best score", 3}}));
}

TEST_F(OrbitControllerTest, TheLevelScreenFollowsOneSecondAfterAGameOverWithoutContinue) {
    struct Case {
        const char* what;
        int checkpoint, lives, continues;
        bool leaves;
    };
    // Staying in the battle needs a checkpoint, a life left after this game over has taken one,
    // and at most five continues counted. A single life becomes 0 and leaves; a count of 5 stays
    // and 6 leaves.
    const Case cases[] = {
        {"no checkpoint reached", 0, 5, 1, true},
        {"the last life taken", 3, 1, 1, true},
        {"the sixth game over", 3, 5, 6, true},
        {"the fifth game over at a checkpoint", 3, 5, 5, false},
    };
    for (const Case& c : cases) {
        store.SetInt("LevelNumber", 3);
        store.SetInt("Checkpoint", c.checkpoint);
        store.SetInt("LifeNumber", c.lives);
        store.SetInt("ContinueNumber3", c.continues);
        LoadBattle("SixWaves.txt", 6);
        Frame();
        controller().isGameOverState = true;
        // The two checks lie at 0.95 and 1.05 s, on either side of the one-second delay.
        Advance(0.95f);
        EXPECT_EQ(engine.sceneName(), "TestBattle") << c.what << ": not before 1 s";
        Advance(0.1f);
        EXPECT_EQ(engine.sceneName(), c.leaves ? "Level" : "TestBattle") << c.what;
    }
}

TEST_F(OrbitControllerTest, TheWaveTunesFollowTheWavesWhenMusicIsOn) {
    // This stands for the menu's music player, which outlives scene changes. It must exist before
    // the battle is loaded, because the load is what mutes it.
    zk::GameObject& player = engine.world().CreateObject("MusicPlayer");
    player.setTag("Music");
    player.AddComponent<zk::AudioSource>();
    zk::DontDestroyOnLoad(player);
    store.SetInt("Music", 1);
    LoadBattle("SixWaves.txt", 6);
    EXPECT_TRUE(player.GetComponent<zk::AudioSource>()->mute()) << "the battle has its own tunes";
    Frame();
    std::vector<zk::AudioSource*> tunes = Tunes();
    ASSERT_EQ(tunes.size(), 7u);
    EXPECT_TRUE(tunes[0]->isPlaying());
    EXPECT_FALSE(tunes[0]->mute());
    // Later tunes stay muted until their wave comes; clearing wave 1 stops tune 0, then unmutes
    // and starts tune 1.
    for (std::size_t i = 1; i < tunes.size(); ++i) EXPECT_TRUE(tunes[i]->mute()) << "tune " << i;

    ClearWave();
    EXPECT_FALSE(tunes[0]->isPlaying());
    EXPECT_TRUE(tunes[1]->isPlaying());
    EXPECT_FALSE(tunes[1]->mute());
}

TEST_F(OrbitControllerTest, NoTunePlaysWhenMusicIsOff) {
    // Music is not set here, so the test relies on the fixture starting with it off. A wave is
    // cleared as well, since the change of tune must not start one either.
    LoadBattle("SixWaves.txt", 6);
    Frame();
    ClearWave();
    for (zk::AudioSource* tune : Tunes()) {
        EXPECT_FALSE(tune->isPlaying());
        EXPECT_TRUE(tune->mute());
    }
}

}  // namespace
