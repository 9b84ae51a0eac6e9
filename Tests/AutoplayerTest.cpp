/*
 * Checks that the automatic player leads its targets, spares friends and touches the controls that
 * end a battle. Two tests check the aiming geometry alone, with numbers that can be worked by
 * hand. The others load a small battle and drive it through PlayFrame, then judge the player by
 * the shots counted, the objects gone and the scene the engine has reached. Enemies and friends
 * are held as ObjectRef, since they may be destroyed between frames.
 */
#include "Script/Autoplayer.h"
#include "Script/ShotPath.h"
#include "Script/TargetMotion.h"
#include "Tests/CombatFixture.h"

namespace {

class AutoplayerTest : public CombatFixture {
protected:
    // One frame as the headless back end runs it with --autoplay.
    void PlayFrame() {
        player.Step();
        // A shot is seen as a rise in the number of bullets over the frame, so the count must be
        // taken before the frame runs.
        const std::size_t before = Bullets().size();
        Frame();
        if (Bullets().size() > before) ++shots;
    }
    // Stops early when the battle has left its scene.
    void Play(float seconds) {
        for (float t = 0; t < seconds && engine.sceneName() == "TestBattle"; t += kFrame)
            PlayFrame();
    }
    static bool Gone(const zk::ObjectRef& object) { return !object; }

    Autoplayer player;
    int shots = 0;
};

TEST(ShotPathTest, TheMeetingTimeAllowsForTheStartDelayTheTargetsMotionAndTheBulletsLife) {
    const zk::Vec3 muzzle{0, -4, 0};
    // The centres are 10 units apart and touch at 0.7, which leaves 9.3 to fly: 9.3 / 20 + 0.02 =
    // 0.485.
    const auto still =
        ShotPath::Towards(TargetMotion::Straight({0, 6, 0}, {}), muzzle, 20, 0.02f, 1, 0.7f);
    ASSERT_TRUE(still.has_value());
    EXPECT_NEAR(still->meetingTime(), 0.485f, 1e-4f)
        << "9.3 units to touching at 20 a second, after 0.02 s";
    EXPECT_NEAR(still->direction().y, 1.0f, 1e-6f);

    // The target reaches x = 0 after 0.5 s, just when a bullet fired straight up has covered the
    // 10 units at 20 a second, so both meet at (0, 6).
    const auto crossing =
        ShotPath::Towards(TargetMotion::Straight({-3, 6, 0}, {6, 0, 0}), muzzle, 20, 0.0f, 1, 0);
    ASSERT_TRUE(crossing.has_value());
    const zk::Vec3 met = crossing->At(crossing->meetingTime());
    const zk::Vec3 there{-3 + 6 * crossing->meetingTime(), 6, 0};
    EXPECT_NEAR(zk::Distance(met, there), 0.0f, 1e-3f) << "the bullet is where the target is";

    // In 0.4 s the bullet covers 8 units, and the target is 10 away.
    EXPECT_FALSE(ShotPath::Towards(TargetMotion::Straight({0, 6, 0}, {}), muzzle, 20, 0, 0.4f, 0))
        << "out of reach within its life";
    EXPECT_FALSE(
        ShotPath::Towards(TargetMotion::Straight({0, 6, 0}, {0, 25, 0}), muzzle, 20, 0, 10, 0))
        << "faster than the bullet";
}

TEST(TargetMotionTest, AWaitingPatternIsFollowedAroundItsAxis) {
    // Starts 2 units right of the centre (0, 3) and turns at 120 degrees a second, so a quarter
    // turn puts it 2 units above the centre, at y = 5.
    const TargetMotion circling = TargetMotion::Turning({2, 3, 0}, {0, 3, 0}, {0, 0, 1}, 120);
    const zk::Vec3 quarter = circling.At(0.75f);
    EXPECT_NEAR(quarter.x, 0.0f, 1e-5f);
    EXPECT_NEAR(quarter.y, 5.0f, 1e-5f) << "counter-clockwise, 90 degrees in 0.75 s";
    // 120 degrees a second for 1.5 s is 180 degrees: from 2 units right of the axis to 2 units
    // left of it, at the same height.
    const zk::Vec3 swing = TargetMotion::Turning({3, 6, 0}, {1, 0, 0}, {0, 1, 0}, 120).At(1.5f);
    EXPECT_NEAR(swing.x, -1.0f, 1e-5f) << "half a turn about x = 1";
    EXPECT_NEAR(swing.y, 6.0f, 1e-5f);
}

TEST_F(AutoplayerTest, ItLeadsAMovingEnemySoThatItsFirstBulletMeetsIt) {
    const struct {
        const char* wave;
        float settle;  // seconds before play, for the enemy to be in its pattern
    } cases[] = {
        {"LeadAcross.txt", 0.6f},  // flying across the screen
        {"LeadCircle.txt", 2.0f},  // circling
        {"LeadSwing.txt", 2.0f},   // swinging left and right
    };
    for (const auto& [wave, settle] : cases) {
        SCOPED_TRACE(wave);
        LoadBattle(wave, 1);
        Advance(settle);
        // The count would otherwise carry over from the wave before.
        shots = 0;
        const zk::ObjectRef enemy = &Ufo(0);
        // The limit of 600 frames, 10 s, ends the loop if the bullet misses.
        for (int frame = 0; frame < 600 && !Gone(enemy); ++frame) PlayFrame();
        EXPECT_TRUE(Gone(enemy));
        EXPECT_EQ(shots, 1);
    }
}

TEST_F(AutoplayerTest, ItHoldsItsFireWhileAFriendIsInTheWay) {
    LoadBattle("FriendBetween.txt", 1);
    // The battle runs 2 s without the player, so no shot can fall in this time.
    Advance(2.0f);
    Play(3.0f);
    EXPECT_EQ(shots, 0) << "the friend stands between the launcher and the enemy";
    // The friend is moved aside by hand, so the way is clear at a known moment.
    Ufo(1).transform().setPosition({-3, 1, 0});
    Play(1.0f);
    EXPECT_EQ(shots, 1) << "fired once the way is clear";
    EXPECT_FALSE(controller().isGameOverState);
}

TEST_F(AutoplayerTest, ItFiresBetweenThePassesOfACirclingFriendWithoutHittingIt) {
    LoadBattle("FriendCircling.txt", 1);
    Frame();
    const zk::ObjectRef enemy = &Ufo(0);
    Play(8.0f);
    EXPECT_TRUE(Gone(enemy));
    EXPECT_EQ(shots, 2) << "two hit points, two bullets";
    EXPECT_EQ(store.GetString("GameState"), "COMPLETED");
    // 5 is the number the fixture stored before the battle.
    EXPECT_EQ(store.GetInt("LifeNumber"), 5) << "the friend was never hit";
}

TEST_F(AutoplayerTest, ItHoldsItsFireWhileTheFriendsOfAClearedWaveFlyHome) {
    LoadBattle("Score.txt", 2);
    Frame();
    std::vector<zk::ObjectRef> friends;
    for (zk::GameObject* ufo : Ufos()) {
        if (ufo->CompareTag("Friend")) friends.push_back(ufo);
    }
    ASSERT_EQ(friends.size(), 2u) << "one to wait still, one to circle";
    while (controller().currentWave < 2) PlayFrame();
    // A friend counts as flying while it exists and is still switched on.
    const auto flying = [&] {
        return std::any_of(friends.begin(), friends.end(),
                           [](const zk::ObjectRef& f) { return f && f->activeSelf(); });
    };
    ASSERT_TRUE(flying());
    // Drops the shots that cleared wave 1, so only those fired during the flight are counted.
    shots = 0;
    while (flying()) PlayFrame();
    EXPECT_EQ(shots, 0) << "none while they fly home across the field";
    Play(1.5f);
    EXPECT_GT(shots, 0) << "at wave 2 once they are home";
}

TEST_F(AutoplayerTest, ItTouchesFinishOnceTheWinnerIsUp) {
    LoadBattle("Score.txt", 2);
    Frame();
    // Both waves are cleared by hand, with a frame between them for the next wave to come in.
    KillCountedEnemies();
    Frame();
    KillCountedEnemies();
    while (!controller().pfWinnerText->activeSelf()) PlayFrame();
    PlayFrame();
    EXPECT_EQ(engine.sceneName(), "Level");
}

TEST_F(AutoplayerTest, ItTouchesContinueOnceTheCheckpointMenuOffersIt) {
    LoadBattle("Score.txt", 2);
    Frame();
    KillCountedEnemies();
    Frame();
    // The loss is set directly, so that the wait for the menu starts at a known frame.
    controller().isGameOverState = true;
    Play(1.0f);
    EXPECT_EQ(engine.sceneName(), "TestBattle");
    // The menu takes no touch until its delay is over, so the scene is the same after the first
    // second and changes only within this longer stretch.
    Play(0.1f + MenuTop::kTouchDelaySeconds);
    EXPECT_EQ(engine.sceneName(), "Loading");
}

}  // namespace
