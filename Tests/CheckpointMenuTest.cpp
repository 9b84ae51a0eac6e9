/*
 * Plays a two-wave battle to its checkpoint or short of it, ends it, and checks the menu that
 * offers a continue. PlayTo brings the battle to the wanted wave, GameOver raises the flag the
 * menu reacts to, and the tests then advance the clock around the one-second wait and the touch
 * delay after it. The store outlives a single battle, so rounds that run in a loop set the keys
 * they depend on before they load.
 */
#include <string_view>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Script/MenuTop.h"
#include "Tests/CombatFixture.h"

namespace {

class CheckpointMenuTest : public CombatFixture {
protected:
    // Score.txt has two waves: clearing the first makes wave 2 the checkpoint.
    void PlayTo(bool reachCheckpoint) {
        // A checkpoint of 2 left by an earlier round would make the battle resume at wave 2, so it
        // is cleared before loading.
        store.SetInt("Checkpoint", 0);
        LoadBattle("Score.txt", 2);
        Frame();
        if (reachCheckpoint) {
            KillCountedEnemies();
            Frame();
            ASSERT_EQ(store.GetInt("Checkpoint"), 2);
        }
    }
    void GameOver() {
        // The flag is set directly, without a loss such as TimeUp, and the frame after it lets the
        // scene react.
        controller().isGameOverState = true;
        Frame();
    }
    // The game over, the menu a second later, and the time it ignores touches.
    void ShowMenuForTouches() {
        GameOver();
        // The menu is due after 1 s; 0.05 s is margin, and the touch delay is added so that the
        // next press counts.
        Advance(1.05f + MenuTop::kTouchDelaySeconds);
        ASSERT_TRUE(MenuShown());
    }
    // Without a continue the battle has left for the level screen by then.
    bool MenuShown() const {
        // The scene name is tested first, so menuTop() is not called once the battle scene has
        // been left.
        return engine.sceneName() == "TestBattle" && menuTop().pfBoard->activeInHierarchy();
    }
    static constexpr zk::Vec3 kContinue{-0.5f, -1.0f, 0};
    static constexpr zk::Vec3 kClose{4.8f, 2.0f, 0};
};

TEST_F(CheckpointMenuTest, TheMenuIsOfferedASecondAfterAGameOverPastACheckpointWithContinuesLeft) {
    struct Case {
        const char* what;
        bool reachCheckpoint;
        // The counter is the number of the continue on offer, not of those used: 1 shows "1/5", 5
        // shows "5/5", and 6 means that all five are spent.
        int lives, continueCounter;
        const char* shows;  // null: no menu
    };
    const Case cases[] = {
        {"the first game over at a checkpoint", true, 5, 1, "1/5"},
        {"after two continues", true, 5, 3, "3/5"},
        {"after four continues", true, 5, 5, "5/5"},
        {"after five continues", true, 5, 6, nullptr},
        {"before the first checkpoint", false, 5, 1, nullptr},
        {"taking the last life", true, 1, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.SetInt("LevelNumber", 1);
        store.SetInt("LifeNumber", c.lives);
        store.SetInt("ContinueNumber1", c.continueCounter);
        PlayTo(c.reachCheckpoint);
        GameOver();
        // These two steps straddle the one-second mark: about 0.95 s after the game over there
        // must be no menu, and at about 1.05 s it must be there if the case expects one.
        Advance(0.95f);
        EXPECT_FALSE(MenuShown()) << "not before 1 s";
        Advance(0.1f);
        EXPECT_EQ(MenuShown(), c.shows != nullptr);
        if (!c.shows) continue;
        EXPECT_EQ(Text("MenuBar/ContinueNumber"), c.shows);
        // The game over has already taken a life, so 5 lives show as "4". In the last case 1 life
        // becomes 0, which is why no menu is offered.
        EXPECT_EQ(Text("MenuBar/LivesNumber"), std::to_string(c.lives - 1))
            << "the lives left after the game over";
        EXPECT_NEAR(menuTop().pfClose->transform().position().x, kClose.x, 1e-5f);
        EXPECT_EQ(menuTop().pfClose->transform().position().y, kClose.y);
        EXPECT_EQ(menuTop().tmContinue->transform().position(), kContinue);
        EXPECT_EQ(engine.sceneName(), "TestBattle") << "the battle waits for the player";
    }
}

TEST_F(CheckpointMenuTest, ACompletedLevelNeverOffersTheMenu) {
    PlayTo(true);
    // PlayTo has cleared wave 1, so this clears wave 2, the last one, and completes the level.
    KillCountedEnemies();
    Frame();
    ASSERT_TRUE(controller().isCompleteState);
    Advance(2.0f);
    EXPECT_FALSE(MenuShown());
}

TEST_F(CheckpointMenuTest, ShowingTheMenuSilencesTheTunesAndStopsTheBossAttacks) {
    for (const int music : {1, 0}) {
        store.SetInt("Music", music);
        PlayTo(true);
        // Before the game over the second tune follows the Music setting. With music 1 it is
        // audible here, so the mute check further down proves that the menu did the silencing.
        zk::AudioSource& waveTwo = *Object("MenuBar").GetComponents<zk::AudioSource>()[1];
        EXPECT_EQ(waveTwo.mute(), music == 0);
        // Both attacks are switched on by hand so that the menu has something to stop.
        controller().pfBossAttack->SetActive(true);
        controller().pfBossPowerAttack->SetActive(true);
        GameOver();
        Advance(1.05f);
        ASSERT_TRUE(MenuShown());
        for (zk::AudioSource* tune : Object("MenuBar").GetComponents<zk::AudioSource>())
            EXPECT_TRUE(tune->mute()) << "music " << music;
        EXPECT_FALSE(controller().pfBossAttack->activeSelf());
        EXPECT_FALSE(controller().pfBossPowerAttack->activeSelf());
    }
}

TEST_F(CheckpointMenuTest, ContinueReloadsTheBattleAndCloseGivesUpTheCheckpoint) {
    PlayTo(true);
    ShowMenuForTouches();
    Press(kContinue);
    Frame();
    EXPECT_EQ(engine.sceneName(), "Loading");
    EXPECT_EQ(store.GetInt("Checkpoint"), 2) << "kept for the continue";
    // The finger must go up here, because the second round needs its press to begin as a new
    // touch.
    Release(kContinue);

    PlayTo(true);
    ShowMenuForTouches();
    Press(kClose);
    Frame();
    EXPECT_EQ(engine.sceneName(), "Level");
    EXPECT_EQ(store.GetInt("Checkpoint"), 0);
}

TEST_F(CheckpointMenuTest, OnlyATouchThatBeginsOnAControlOnTheMenuLayerCounts) {
    PlayTo(true);
    // The decoy shares the close button's name and has a collider, but is not put on the menu
    // layer, so a match by name alone would wrongly accept a tap on it.
    zk::GameObject& decoy = engine.world().CreateObject("pfClose");
    decoy.AddComponent<zk::BoxCollider2D>();
    decoy.transform().setPosition({-3, -5, 0});
    GameOver();
    // The finger goes down on the continue control before the menu exists and stays down until
    // about 1.55 s, past the touch delay. Only a new press may act, as the one at the end does.
    Press(kContinue);
    Advance(1.05f);
    ASSERT_TRUE(MenuShown());
    Advance(0.5f);
    EXPECT_EQ(engine.sceneName(), "TestBattle") << "a finger held since before the menu";
    Release(kContinue);
    Frame();
    for (const zk::Vec3 at : {zk::Vec3{-3, -5, 0}, zk::Vec3{2, -6, 0}}) {
        Tap(at);
        EXPECT_EQ(engine.sceneName(), "TestBattle") << "off the menu layer, or on nothing";
        EXPECT_EQ(store.GetInt("Checkpoint"), 2);
    }
    Press(kContinue);
    Frame();
    EXPECT_EQ(engine.sceneName(), "Loading");
}

// The menu comes up where the player was tapping at UFOs.
TEST_F(CheckpointMenuTest, TouchesInTheMenusFirstHalfSecondDoNotAct) {
    struct Case {
        float after;
        const char* scene;
    };
    for (const Case c : {Case{0.2f, "TestBattle"}, Case{0.7f, "Loading"}}) {
        SCOPED_TRACE(c.after);
        PlayTo(true);
        GameOver();
        Advance(1.0f);
        ASSERT_TRUE(MenuShown());
        // The press is seen in the frame after it, so the wait stops 0.02 s early: for 0.2 the
        // finger goes down 0.18 s after the menu check, inside the ignored half second, and for
        // 0.7 at 0.68 s, outside it.
        Advance(c.after - 0.02f);
        Press(kContinue);
        Frame();
        EXPECT_EQ(engine.sceneName(), c.scene);
        EXPECT_EQ(zk::GameObject::Find("Button click") != nullptr,
                  std::string_view(c.scene) == "Loading")
            << "a click only where the press acts";
        Release(kContinue);
        Frame();
    }
}

TEST_F(CheckpointMenuTest, TheMenuSaysWhyTheBattleWasLostAndLeavesItForTheLevelScreen) {
    // The loss is a pointer to a controller method, so each row ends the battle by its real route
    // and not by the bare flag that GameOver sets.
    struct Case {
        void (OrbitController::*lose)();
        const char* says;
        const char* stored;
    };
    const Case cases[] = {{&OrbitController::TimeUp, "Time ran out", "TIME"},
                          {&OrbitController::FriendShot, "A friend was hit", "FRIEND"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        PlayTo(true);
        (controller().*c.lose)();
        Advance(1.05f);
        ASSERT_TRUE(MenuShown());
        EXPECT_EQ(Text("MenuBar/LossCause"), c.says);
        EXPECT_EQ(menuTop().tmLossCause->transform().position().x, 0.0f) << "on the board";
        EXPECT_EQ(store.GetString("GameOverCause"), c.stored);
    }
}

}  // namespace
