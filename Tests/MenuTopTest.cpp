/*
 * Checks the bar at the top of a battle: the countdown, the score corner, the signs for time won
 * or lost, and the tune. Each fixture test starts one frame into level 1 and steers the bar by
 * writing its fields, such as Timer and TimerPlusHit, or the controller's timeAdjust, and then
 * runs frames. A frame decides on the time it begins with and counts down afterwards, so the text
 * and the game over trail Timer by a frame. The checks rely on that order.
 */
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/TextMesh.h"
#include "Engine/Store/Prefs.h"
#include "Script/MenuTop.h"
#include "Script/Pulse.h"
#include "Script/StoredKeys.h"
#include "Tests/CombatFixture.h"

namespace {

class MenuTopTest : public CombatFixture {
protected:
    void SetUp() override {
        // Loads the battle and runs one frame, which already takes a frame's length off the 180 s.
        LoadBattle(kStill, 1);
        Frame();
    }
    std::string Display() { return Text("MenuBar/Duration"); }
    // An object that cannot be found counts as hidden, so a mistyped path would satisfy a check
    // for hidden as well. Keep the paths in step with the scene.
    static bool Shown(const char* path) { return zk::GameObject::Find(path) != nullptr; }
};

// Fractions are cut off, not rounded: 59.5 s reads 00:59 and 0.4 s reads 00:00. Ten minutes check
// that the minutes are not padded to a third digit.
TEST(CountdownTextTest, WholeMinutesAndSecondsWithTwoDigitsEach) {
    const std::pair<float, const char*> cases[] = {
        {180.0f, "03:00"}, {185.0f, "03:05"}, {59.5f, "00:59"}, {0.4f, "00:00"}, {600.0f, "10:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(MenuTop::CountdownText(seconds), text);
}

TEST_F(MenuTopTest, TheCountdownAndTheScoreTakeTheTopCornersOfTheView) {
    const MenuTop& bar = menuTop();
    const struct {
        const char* what;
        // References to the bar's own fields, not copies, so the table is valid only while the bar
        // exists.
        const zk::ObjectRef& object;
        zk::Vec3 at;
    } cases[] = {
        {"pfScoreBoard1", bar.pfScoreBoard1, {4.4f, 9.0f, 0}},
        {"tmDuration", bar.tmDuration, {4.4f, 9.0f, 0}},
        {"pfShotTimePlus", bar.pfShotTimePlus, {4.4f, 9.0f, 0}},
        {"pfShotTimeMinus", bar.pfShotTimeMinus, {4.4f, 9.0f, 0}},
        {"pfScoreBoard2", bar.pfScoreBoard2, {-4.4f, 9.0f, 0}},
        {"pfGoal", bar.pfGoal, {-4.8f, 9.0f, 0}},
        {"tmScore", bar.tmScore, {-3.95f, 9.0f, 0}},
        {"pfScoreEffect", bar.pfScoreEffect, {-4.4f, 9.0f, 0}},
    };
    for (const auto& c : cases) {
        const zk::Vec3 at = c.object->transform().position();
        EXPECT_NEAR(at.x, c.at.x, 1e-5f) << c.what;
        EXPECT_NEAR(at.y, c.at.y, 1e-5f) << c.what;
        EXPECT_NEAR(at.z, c.at.z, 1e-5f) << c.what;
    }
    for (const char* text : {"MenuBar/Duration", "MenuBar/Score"}) {
        const auto& renderer = *Object(text).GetComponent<zk::MeshRenderer>();
        // The countdown text has the same position as its board, depth included, so layer and
        // order have to settle which is drawn on top.
        EXPECT_EQ(renderer.sortingLayerName, "MenuTop") << text;
        EXPECT_EQ(renderer.sortingOrder, 1) << text;
    }
    EXPECT_EQ(Object("MenuBar/Goal").GetComponent<zk::SpriteRenderer>()->sortingOrder, 1);
    EXPECT_FALSE(Shown("MenuBar/ShotTimePlus"));
    EXPECT_FALSE(Shown("MenuBar/ShotTimeMinus"));
    EXPECT_FALSE(Shown("MenuBar/ScoreEffect")) << "hidden until the score changes";
    // Still 03:00 although Timer is already a frame below 180, because the text was written before
    // the frame's time was taken off.
    EXPECT_EQ(Display(), "03:00");
}

// The boards keep the play area's top corners on a window of any shape, resized during the
// battle: beside the pause control and inside the window, never at a wide window's edges or
// beyond a narrow one's; a sign that is flashing stays shown.
TEST_F(MenuTopTest, TheCornersStayThePlayAreasOnAWindowResizedDuringTheBattle) {
    const MenuTop& bar = menuTop();
    const struct {
        int width, height;
    } cases[] = {{810, 1920}, {1440, 1920}, {3240, 1080}, {1080, 2520}, {1080, 1920}};
    for (const auto& c : cases) {
        zk::Screen::SetSize(c.width, c.height);
        // Raised again for each size, so the sign is lit in the very frame that handles the
        // resize.
        menuTop().TimerPlusHit = true;
        Frame();
        EXPECT_NEAR(bar.pfScoreBoard1->transform().position().x, 4.4f, 1e-4f) << c.width;
        EXPECT_NEAR(bar.tmDuration->transform().position().x, 4.4f, 1e-4f) << c.width;
        EXPECT_NEAR(bar.pfScoreBoard2->transform().position().x, -4.4f, 1e-4f) << c.width;
        EXPECT_NEAR(bar.tmScore->transform().position().x, -4.4f + 0.45f, 1e-4f) << c.width;
        EXPECT_NEAR(bar.pfScoreBoard1->transform().position().y, 9.0f, 1e-4f) << c.width;
        const zk::Vec3 corner =
            zk::Camera::main().WorldToScreenPoint(bar.pfScoreBoard1->transform().position());
        EXPECT_GT(corner.x, 0.0f);
        EXPECT_LT(corner.x, static_cast<float>(c.width));
        EXPECT_LT(corner.y, static_cast<float>(c.height));
        EXPECT_TRUE(Shown("MenuBar/ShotTimePlus")) << c.width;
    }
}

TEST_F(MenuTopTest, TheTimeRunsOutByCountingAndTheGameOverFollowsAtZero) {
    Advance(1.0f);
    // The extra frame is the one run in SetUp.
    EXPECT_NEAR(menuTop().Timer, 179.0f - kFrame, 2e-3f) << "a second after the first frame";
    EXPECT_EQ(Display(), "02:59");

    menuTop().Timer = 1.0f;
    Advance(0.5f);
    EXPECT_EQ(Display(), "00:00") << "during the last second";
    // Stepped frame by frame, to show that the game over does not come while any time is left.
    while (menuTop().Timer > 0.0f) {
        EXPECT_FALSE(controller().isGameOverState) << "with " << menuTop().Timer << " s left";
        Frame();
    }
    // The last step can overshoot zero, but by less than one frame, since the loop stops at the
    // first value that is not positive.
    EXPECT_GT(menuTop().Timer, -kFrame) << "at most a frame below zero";
    EXPECT_FALSE(controller().isGameOverState);
    // The frame that crossed zero began with time left, so it took one more frame to end the
    // level.
    Frame();
    EXPECT_TRUE(controller().isGameOverState) << "in the first frame that begins at zero";
    const float frozen = menuTop().Timer;
    Advance(1.0f);
    EXPECT_EQ(menuTop().Timer, frozen) << "the countdown freezes once play stops";
    EXPECT_EQ(Display(), "00:00");
}

TEST_F(MenuTopTest, TheRunOutTimeIsRecordedAsTheCauseOfTheGameOver) {
    // Exactly zero already counts as run out, so a single frame is enough.
    menuTop().Timer = 0.0f;
    Frame();
    ASSERT_TRUE(controller().isGameOverState);
    EXPECT_EQ(zk::Prefs::GetString(StoredKeys::GameOverCause), "TIME");
}

TEST_F(MenuTopTest, TheLastTenSecondsAreRedAndPulseWhilePlayGoesOn) {
    zk::GameObject& time = Object("MenuBar/Duration");
    // Kept from before the warning, for comparison once the bonus has ended it.
    const zk::Color own = time.GetComponent<zk::TextMesh>()->color;
    // Tells the colours apart by the green channel, which is high in the text's own colour and low
    // in red.
    const auto red = [&time] { return time.GetComponent<zk::TextMesh>()->color.g < 0.5f; };
    const auto pulsing = [&time] { return time.GetComponent<Pulse>()->enabled(); };
    menuTop().Timer = 10.2f;
    // Down to about 10.1 s, just above the limit; the next 0.2 s take it to 9.9 and across.
    Advance(0.1f);
    EXPECT_FALSE(red());
    EXPECT_FALSE(pulsing());
    Advance(0.2f);
    EXPECT_TRUE(red()) << "at " << menuTop().Timer << " s";
    EXPECT_TRUE(pulsing());
    Advance(0.25f);
    EXPECT_GT(time.transform().localScale().x, 1.05f) << "swollen a quarter-second in";

    // The first frame adds the 30 s to Timer, and by the second the colour, the pulse and the size
    // have followed.
    controller().timeAdjust = 30.0f;
    Frame();
    Frame();
    EXPECT_EQ(time.GetComponent<zk::TextMesh>()->color, own) << "a bonus takes it out again";
    EXPECT_FALSE(pulsing());
    EXPECT_EQ(time.transform().localScale().x, 1.0f);

    // Ending by time stops play, which stops the pulse but leaves the red.
    menuTop().Timer = 0.0f;
    Advance(0.5f);
    EXPECT_TRUE(red()) << "the time that ran out stays red";
    EXPECT_FALSE(pulsing()) << "but still once play has stopped";
}

TEST_F(MenuTopTest, APenaltyToZeroKeepsTheLastDisplayAndEndsTheLevelInTheNextFrame) {
    menuTop().Timer = 20.4f;
    Advance(0.1f);
    ASSERT_EQ(Display(), "00:20");
    // 20.3 less 30 would be -9.7, but the timer stops at exactly zero. The next frame begins at
    // zero and ends the level without writing a new text, so 00:20 stays.
    controller().timeAdjust = -30.0f;
    Frame();
    EXPECT_EQ(menuTop().Timer, 0.0f);
    Frame();
    EXPECT_TRUE(controller().isGameOverState);
    EXPECT_EQ(Display(), "00:20");
}

TEST_F(MenuTopTest, TheBonusSignsFlashForTheirOwnTimes) {
    menuTop().TimerPlusHit = true;
    menuTop().TimerMinusHit = true;
    Frame();
    EXPECT_TRUE(Shown("MenuBar/ShotTimePlus"));
    EXPECT_TRUE(Shown("MenuBar/ShotTimeMinus"));
    EXPECT_FALSE(menuTop().TimerPlusHit) << "consumed";
    EXPECT_FALSE(menuTop().TimerMinusHit);
    Advance(0.95f);
    EXPECT_TRUE(Shown("MenuBar/ShotTimeMinus"));
    // Raised a second time about 0.95 s after the first. It does not restart the 1.5 s: the sign
    // is still there at 1.45 s and gone at 1.55 s, counted from the first bonus.
    menuTop().TimerPlusHit = true;
    Advance(0.1f);
    EXPECT_FALSE(Shown("MenuBar/ShotTimeMinus")) << "the minus sign stays 1 s";
    EXPECT_TRUE(Shown("MenuBar/ShotTimePlus")) << "shown again by the second bonus";
    Advance(0.4f);
    EXPECT_TRUE(Shown("MenuBar/ShotTimePlus"));
    Advance(0.1f);
    EXPECT_FALSE(Shown("MenuBar/ShotTimePlus")) << "hidden 1.5 s after the first bonus";
}

TEST_F(MenuTopTest, ABonusRaisedOncePlayHasStoppedIsNotFlashed) {
    launchShoot().isPlayState = false;
    menuTop().TimerPlusHit = true;
    Advance(0.5f);
    // The flag stays raised because the bar consumes it only while play goes on.
    EXPECT_TRUE(menuTop().TimerPlusHit);
    EXPECT_FALSE(Shown("MenuBar/ShotTimePlus"));
}

TEST_F(MenuTopTest, TheTunesIgnoreTheSoundSettingAndFollowTheMusicSetting) {
    for (const int music : {0, 1}) {
        // Stored before the battle is loaded, so that the tune finds the setting when it starts.
        store.SetInt("Music", music);
        LoadBattle(kStill, 1);
        // Pausing the listener is what the sound setting does when it is off; the tune has to play
        // on through it.
        zk::AudioListener::setPause(true);
        Advance(0.5f);
        zk::AudioSource& firstTune = *Object("MenuBar").GetComponent<zk::AudioSource>();
        EXPECT_TRUE(firstTune.ignoreListenerPause()) << "music " << music;
        EXPECT_TRUE(firstTune.ignoreListenerVolume()) << "music " << music;
        EXPECT_EQ(firstTune.mute(), music == 0) << "music " << music;
        EXPECT_EQ(firstTune.isPlaying(), music == 1) << "music " << music;
        // The listener's pause is shared by the whole process, so it is lifted before the next
        // round and the tests that follow.
        zk::AudioListener::setPause(false);
    }
}

}  // namespace
