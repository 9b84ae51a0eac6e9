/*
 * Checks that the pause board stops the battle completely, whichever way it is opened, and that
 * leaving through it costs what a lost battle costs. SetUp stores known lives and continues and
 * lets planet 3's battle run for a while. The tests then open the board by tap, by key or by
 * pausing the application, and ExpectHeldStill compares the countdown, the enemies' positions and
 * the game time before and after a wait. The tests of Home read the stored values afterwards, so
 * their expected numbers follow from those in SetUp.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Store/Prefs.h"
#include "Script/BattlePause.h"
#include "Script/MenuTop.h"
#include "Script/OrbitController.h"
#include "Script/StoredKeys.h"
#include "Tests/FrontEndScenario.h"

namespace {

using zk::Keyboard;
using zk::Prefs;

// Planet 3's battle a few seconds in, its first wave flying.
class BattlePauseTest : public FrontEndScenario {
protected:
    // The values are stored before the scene opens. The tests of Home count from them: 4 lives
    // become 3, and 1 continue becomes 2.
    void SetUp() override {
        Prefs::SetInt(StoredKeys::LevelNumber, 3);
        Prefs::SetInt(StoredKeys::LifeNumber, 4);
        Prefs::SetInt(StoredKeys::ContinueNumber(3), 1);
        Open("Scene3");
        Wait(3.0f);
    }
    static float Countdown() { return Object("MenuBar").GetComponent<MenuTop>()->Timer; }
    static bool BoardUp() { return InView("PauseBoard"); }
    static std::vector<zk::Vec3> Ufos() {
        std::vector<zk::Vec3> at;
        for (zk::GameObject* object : zk::GameObject::FindGameObjectsWithTag("Enemy"))
            at.push_back(object->transform().position());
        return at;
    }
    // Bullets are told by the start of their name, and objects that are switched off are left out.
    static int Bullets() {
        int n = 0;
        for (zk::GameObject* object : zk::World::Current().liveObjects())
            n += object->name().starts_with("Bullet") && object->activeInHierarchy();
        return n;
    }
    // The step lets the game see the key before the caller looks at the result.
    void PressKey(Keyboard::Key key) {
        Keyboard::KeyDown(key);
        Step();
    }
    // The board is up and nothing of the battle moves for two seconds.
    void ExpectHeldStill() {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(BoardUp());
        const float countdown = Countdown();
        const auto ufos = Ufos();
        const float gameTime = zk::Time::time();
        Wait(2.0f);
        // The comparisons are exact on purpose: even one small step of the battle during the wait
        // must fail.
        EXPECT_EQ(Countdown(), countdown);
        EXPECT_EQ(Ufos(), ufos);
        EXPECT_EQ(zk::Time::time(), gameTime);
    }
};

TEST_F(BattlePauseTest, ThePauseControlHoldsTheBattleStillUntilResumeAndFiresNothing) {
    ASSERT_FALSE(Ufos().empty());
    // Counted before the first tap, so that a shot from either tap would show in the comparison
    // after Resume.
    const int bullets = Bullets();
    Tap("pfPause");
    ExpectHeldStill();
    Tap("PauseBoard/pfResume");
    EXPECT_EQ(Bullets(), bullets) << "neither tap is a shot";
    EXPECT_FALSE(BoardUp());
    // Read again after Resume, to show that the countdown really runs on and the battle is not
    // left frozen.
    const float countdown = Countdown();
    Wait(1.0f);
    EXPECT_NEAR(Countdown(), countdown - 1.0f, 0.05f);
}

TEST_F(BattlePauseTest, EscapeAndPOpenAndCloseTheBoard) {
    for (const Keyboard::Key key : {Keyboard::Key::Escape, Keyboard::Key::P}) {
        PressKey(key);
        ExpectHeldStill();
        // The same key closes the board, so each round of the loop ends with the battle running
        // again, ready for the next key.
        PressKey(key);
        EXPECT_FALSE(BoardUp());
    }
}

TEST_F(BattlePauseTest, TheBoardIsStillUpWhenTheApplicationComesBack) {
    engine.SetPaused(true);
    EXPECT_TRUE(engine.pauseShownByGame()) << "the board shows the pause, and no overlay";
    engine.SetPaused(false);
    // The step comes after the application is back, so a board that closed on return would be
    // noticed.
    Step();
    ExpectHeldStill();
}

TEST_F(BattlePauseTest, HomeCountsAsALostBattleAndOpensTheHomeScreen) {
    // Stored so that the test can tell a kept checkpoint from one that was cleared.
    Prefs::SetInt(StoredKeys::Checkpoint, 2);
    Tap("pfPause");
    Tap("PauseBoard/pfPauseHome");
    Step(2);
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LifeNumber), 3) << "a life, as a game over costs";
    EXPECT_EQ(Prefs::GetInt(StoredKeys::ContinueNumber(3)), 2) << "and a continue";
    EXPECT_EQ(Prefs::GetInt(StoredKeys::Checkpoint), 2) << "the checkpoint is kept";
    EXPECT_EQ(Prefs::GetString(StoredKeys::GameState), "") << "no game-over face waits";
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LevelNumber), 0);
    // A time scale left at the pause's value would hold the next scene still.
    EXPECT_EQ(zk::Time::timeScale(), 1.0f);
    Wait(0.5f);
    EXPECT_EQ(Scene(), "Scene0") << "the checkpoint menu and the level screen never came";
}

// A battle lost under the board (a friend hit in the frame it opened) has stored its loss before
// Home is touched: Home still goes home, and costs no second life.
TEST_F(BattlePauseTest, HomeAfterALossUnderTheBoardStillOpensTheHomeScreen) {
    Tap("pfPause");
    // The friend is hit while the board is up, which takes the lives from 4 to 3 before Home is
    // touched.
    Object("GameController").GetComponent<OrbitController>()->FriendShot();
    Step(2);
    ASSERT_EQ(Prefs::GetInt(StoredKeys::LifeNumber), 3);
    Tap("PauseBoard/pfPauseHome");
    Step(2);
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LifeNumber), 3);
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LevelNumber), 0);
    Wait(0.5f);
    EXPECT_EQ(Scene(), "Scene0");
}

// The pause is the run's: a run made while the board is up is free to fire.
TEST_F(BattlePauseTest, ANewRunIsNotHeldByTheLastOnesBoard) {
    Tap("pfPause");
    ASSERT_TRUE(BattlePause::HoldsFire());
    // Making a second engine is what starts the new run; the first one still exists with its board
    // up.
    const zk::Engine next;
    EXPECT_FALSE(BattlePause::HoldsFire());
}

TEST_F(BattlePauseTest, NothingPausesOnceTheBattleIsOver) {
    // The end of the battle is set by hand, and the step lets the top bar react to it.
    Object("GameController").GetComponent<OrbitController>()->isGameOverState = true;
    Step();
    EXPECT_FALSE(InView("pfPause")) << "the control leaves the top bar";
    PressKey(Keyboard::Key::Escape);
    EXPECT_FALSE(BoardUp());
    engine.SetPaused(true);
    EXPECT_FALSE(BoardUp());
    EXPECT_FALSE(engine.pauseShownByGame()) << "the engine's overlay says it";
}

}  // namespace
