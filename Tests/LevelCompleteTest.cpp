/*
 * Plays a battle through to its completed state and follows the ceremony after it: badge,
 * launcher, winner display, tune, the way out to the level screen and the analytics event.
 * Complete() brings each test to the same point, and the tests then step frames and compare times
 * with the moment it returned. Stored settings such as the music, the lives and the best score
 * must be written before Complete(), which loads the battle.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Time.h"
#include "Engine/Services/Analytics.h"
#include "Tests/CombatFixture.h"

namespace {

class LevelCompleteTest : public CombatFixture {
protected:
    // Clears both waves of Score.txt; returns the game time of the frame that completed it.
    float Complete() {
        store.SetInt("LevelNumber", 4);
        LoadBattle("Score.txt", 2);
        Frame();
        // Each wave is killed and then given a frame, so that the battle can move on to wave 2
        // and, after the second kill, to the completed state.
        KillCountedEnemies();
        Frame();
        KillCountedEnemies();
        Frame();
        EXPECT_TRUE(controller().isCompleteState);
        return zk::Time::time();
    }
    // Frames until the winner display is up.
    void ToWinnerDisplay() {
        while (!WinnerUp()) Frame();
    }
    bool WinnerUp() const { return controller().pfWinnerText->activeSelf(); }
    // Picks one of the menu bar's audio sources by its position: 1 is the tune of wave 2 and 6 the
    // winner tune. An index past the end throws instead of reading a wrong source.
    zk::AudioSource& Tune(std::size_t index) {
        return *Object("MenuBar").GetComponents<zk::AudioSource>().at(index);
    }
    static constexpr zk::Vec3 kFinish{0, 2, 0};
};

TEST_F(LevelCompleteTest, TheBadgeFliesInThenTheLauncherThenTheWinnerDisplayComesUp) {
    const float done = Complete();
    const OrbitController& c = controller();
    zk::GameObject& badge = *c.pfLevelComplete;
    zk::GameObject& tunnel = *c.pfLightTunnel;
    zk::GameObject& launcher = *c.Launcher;
    // Zero means not seen yet, so each block below runs only in the first frame that meets its
    // condition. A stage that never comes keeps its zero and fails the time checks at the end.
    float badgeOn = 0, badgeHome = 0, launcherHome = 0;
    // The last stage is due about 4.5 s after completion, so six seconds cover the whole ceremony
    // with room to spare.
    while (zk::Time::time() - done < 6.0f) {
        Frame();
        const float now = zk::Time::time();
        if (!badgeOn && badge.activeSelf()) {
            badgeOn = now;
            EXPECT_NEAR(badge.transform().position().y, 6.0f, 0.07f) << "shown at its start";
        }
        // An exact comparison works as the sign of arrival because the badge has to end precisely
        // on the centre, not merely near it.
        if (!badgeHome && badge.transform().position() == zk::Vec3{0, 0, 0}) {
            badgeHome = now;
            EXPECT_TRUE(tunnel.activeSelf()) << "the tunnel comes with the badge";
            EXPECT_EQ(launcher.transform().localScale(), (zk::Vec3{0.4f, 0.4f, 1}))
                << "the launcher leaves, shrunk, in the badge's frame";
            EXPECT_FALSE(WinnerUp());
        }
        if (!launcherHome && !launcher.activeSelf()) {
            launcherHome = now;
            EXPECT_EQ(launcher.transform().position(), (zk::Vec3{0, 0, 0}));
            EXPECT_FALSE(tunnel.activeSelf()) << "the tunnel goes with the launcher";
            EXPECT_TRUE(WinnerUp());
            for (const auto& effect : {c.pfWinnerEffect1, c.pfWinnerEffect2, c.pfWinnerEffect3})
                EXPECT_TRUE(effect->activeSelf());
        }
    }
    EXPECT_NEAR(badgeOn - done, 1.0f, 3 * kFrame) << "a second after the level was complete";
    // The sum is 1 s until the badge shows, 1 s of waiting and 6 / 4 = 1.5 s of flight, 3.5 s in
    // all. The tolerance is in frames because changes are only noticed from one frame to the next.
    EXPECT_NEAR(badgeHome - done, 3.5f, 3 * kFrame)
        << "held a second at its start, then 6 units at 4 units a second";
    EXPECT_NEAR(launcherHome - badgeHome, 1.0f, 2 * kFrame) << "4 units at 4 units a second";
    EXPECT_EQ(store.GetString("GameState"), "COMPLETED");
}

TEST_F(LevelCompleteTest, TheWinnerTuneStartsOnceInPlaceOfTheWaveTune) {
    // Without this setting the battle is silent, and there would be no wave tune for the winner
    // tune to replace.
    store.SetInt("Music", 1);
    Complete();
    ASSERT_TRUE(Tune(1).isPlaying());
    Frame();
    EXPECT_FALSE(Tune(1).isPlaying()) << "the tune of wave 2 stops";
    ASSERT_TRUE(Tune(6).isPlaying());
    EXPECT_FALSE(Tune(6).mute());
    EXPECT_FALSE(Tune(6).loop());
    Advance(1.0f);
    // A tune started afresh by a later frame would stand well below one second here.
    EXPECT_NEAR(Tune(6).time(), 1.0f, 0.05f) << "not started again by the later frames";
}

TEST_F(LevelCompleteTest, WithTheMusicOffTheCeremonyIsSilent) {
    Complete();
    ToWinnerDisplay();
    // Goes through sources 0 to 6, so the wave tunes are covered as well as the winner tune.
    for (std::size_t tune = 0; tune < 7; ++tune) EXPECT_FALSE(Tune(tune).isPlaying()) << tune;
}

TEST_F(LevelCompleteTest, OnlyAFreshTouchOnFinishOnceTheWinnerIsUpLeavesForTheLevelScreen) {
    Complete();
    // A complete tap before the winner display is up must be forgotten, not saved up for later.
    Tap(kFinish);
    // This finger goes down early and stays down while the display appears, so the half second
    // that follows tests a touch that is held but not fresh.
    Press(kFinish);
    ToWinnerDisplay();
    Advance(0.5f);
    EXPECT_EQ(engine.sceneName(), "TestBattle") << "held from before the display came up";
    Release(kFinish);
    Frame();
    Tap({3, -6, 0});
    EXPECT_EQ(engine.sceneName(), "TestBattle") << "a touch beside the target";
    Press(kFinish);
    Frame();
    EXPECT_EQ(engine.sceneName(), "Level");
}

TEST_F(LevelCompleteTest, WithoutATouchTheLevelScreenFollowsThirtySecondsAfterTheWinner) {
    Complete();
    ToWinnerDisplay();
    // The two steps stop at 29.95 s and 30.05 s, one on each side of the thirty seconds.
    Advance(29.95f);
    EXPECT_EQ(engine.sceneName(), "TestBattle");
    Advance(0.1f);
    EXPECT_EQ(engine.sceneName(), "Level");
}

TEST_F(LevelCompleteTest, TheLevelCompleteEventIsSentOnceWithTheOutcome) {
    // The stored best of 2 is below the 5 scored in this battle, so the event must carry the new
    // best of 5 and not the old one.
    store.SetInt("BestGameScore_4", 2);
    store.SetInt("LifeNumber", 3);
    Complete();
    // Runs on through later frames, in which a repeated event would show up.
    Advance(1.0f);
    std::vector<zk::AnalyticsEvent> completes;
    for (const zk::AnalyticsEvent& e : analytics.events()) {
        if (e.event == zk::Analytics::kLevelComplete) completes.push_back(e);
    }
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_EQ(completes[0].levelName, "4");
    // Compares the whole map, so an additional field fails the test just as a missing one does.
    EXPECT_EQ(completes[0].fields,
              (std::map<std::string, int>{
                  {"Level number", 4}, {"Life number", 3}, {"Game score", 5}, {"Best score", 5}}));
}

}  // namespace
