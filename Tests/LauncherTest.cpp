/*
 * Drives the launcher of a still battle with simulated presses and checks how many bullets appear,
 * where they head, how long they last, and when the barrel's clip and the shot's sound play. Input
 * reaches the game with the next frame, so a Press is followed by a Frame before its bullet is
 * counted, while Tap is counted straight after. Bullets stay in the scene for 0.7 s, so counts add
 * up over quick presses and must be read before the first bullet expires.
 */
#include "Engine/Render/Animator.h"
#include "Tests/CombatFixture.h"

namespace {

class LauncherTest : public CombatFixture {
protected:
    void SetUp() override {
        // The battle runs one frame before the test body, so a test's first press meets a launcher
        // that is already in play.
        LoadBattle(kStill, 1);
        Frame();
    }
    // Dereferences the lookup directly: the bullet passed in must carry a Rigidbody2D.
    static zk::Vec2 VelocityOf(const zk::GameObject& bullet) {
        return bullet.GetComponent<zk::Rigidbody2D>()->velocity();
    }
    static const zk::Animator& Barrel() {
        return *Object("Launcher/Barrel").GetComponent<zk::Animator>();
    }
    // Presses as they reach the engine: before each frame, the taps and releases that came while
    // the frame before it ran ('d' down, 'u' up).
    struct PressFrame {
        // Played in order, so "dud" is a tap followed by a press that stays down; an empty string
        // is a frame without input.
        std::string events;
        float seconds = kFrame;
    };
    // Tap n comes at n * gap seconds and goes into the frame whose number is that time divided by
    // kFrame, rounded down. With a gap of 1.5 frames, taps 0 to 3 land in frames 0, 1, 3 and 4. A
    // gap shorter than a frame puts several "du" pairs into one frame.
    static std::vector<PressFrame> TapsEvery(float gap, int taps) {
        std::vector<PressFrame> frames;
        for (int tap = 0; tap < taps; ++tap) {
            const auto frame = static_cast<std::size_t>(tap * gap / kFrame);
            // Growing the list also fills the skipped frames in between, with no events and the
            // normal length.
            if (frames.size() <= frame) frames.resize(frame + 1);
            frames[frame].events += "du";
        }
        return frames;
    }
    // The bullet flies from the launcher towards the world point at the launcher's speed.
    static void ExpectAimedAt(const zk::GameObject& bullet, zk::Vec3 at, const std::string& what) {
        const zk::Vec2 v = VelocityOf(bullet);
        // Scales the unit direction to 20 units a second. With the launcher at (0, -4), a press at
        // (0.3, -3.6) is offset by (0.3, 0.4), which is 0.5 long, so the bullet must move at (12,
        // 16).
        const zk::Vec3 expected = (at - kLauncher).Normalized() * 20.0f;
        EXPECT_NEAR(v.x, expected.x, 1e-4f) << what;
        EXPECT_NEAR(v.y, expected.y, 1e-4f) << what;
        EXPECT_NEAR(std::hypot(v.x, v.y), 20.0f, 1e-4f) << what;
    }
};

TEST_F(LauncherTest, APressFiresOneBulletFromTheLauncherTowardsItAtTheSameSpeedAnywhere) {
    const struct {
        const char* what;
        zk::Vec3 at;
    } presses[] = {
        {"next to the launcher", {0.3f, -3.6f, 0}},
        {"at the top-right edge", {5.3f, 9.5f, 0}},
        {"level to the left", {-5.0f, -4.0f, 0}},
        {"on the countdown in the top bar", {4.4f, 9.0f, 0}},
    };
    for (const auto& press : presses) {
        // Bullets from the earlier presses may still be flying, so the check is that the count
        // grows by one, not that it is one.
        const std::size_t before = Bullets().size();
        Tap(press.at);
        const std::vector<zk::GameObject*> bullets = Bullets();
        ASSERT_EQ(bullets.size(), before + 1) << press.what;
        // The newest bullet is taken from the back, so this relies on Bullets() keeping the order
        // of firing.
        ExpectAimedAt(*bullets.back(), press.at, press.what);
    }
}

// A touch screen numbers its fingers from 1; the mouse is 0.
TEST_F(LauncherTest, EveryFingerFiresAtItsOwnPointAndFingersLandingTogetherFireOneEach) {
    const zk::Vec3 left{-3, 2, 0};
    const zk::Vec3 right{4, 6, 0};
    const zk::Vec3 third{1, -1, 0};
    // Both fingers go down before a single frame runs, so the game meets them together and has to
    // fire for each.
    Press(left, 1);
    Press(right, 2);
    Frame();
    std::vector<zk::GameObject*> bullets = Bullets();
    ASSERT_EQ(bullets.size(), 2u) << "two fingers landing in one frame";
    ExpectAimedAt(*bullets[0], left, "finger 1");
    ExpectAimedAt(*bullets[1], right, "finger 2");
    // Finger 7 skips the numbers between, so firing must not depend on fingers being numbered
    // without gaps.
    Press(third, 7);
    Frame();
    bullets = Bullets();
    ASSERT_EQ(bullets.size(), 3u) << "a third finger while two are held";
    ExpectAimedAt(*bullets[2], third, "finger 7");
    Release(left, 1);
    Release(right, 2);
    Release(third, 7);
    Advance(0.1f);
    EXPECT_EQ(Bullets().size(), 3u) << "releasing fires nothing";
}

TEST_F(LauncherTest, OnlyTheMomentOfPressingFires) {
    const zk::Vec3 at{2, 2, 0};
    Press(at);
    Frame();
    EXPECT_EQ(Bullets().size(), 1u);
    EXPECT_EQ(Barrel().playingClip(), "launchedBullet");
    Advance(0.2f);
    EXPECT_EQ(Bullets().size(), 1u) << "holding the finger fires nothing more";
    Release(at);
    Advance(0.1f);
    EXPECT_EQ(Bullets().size(), 1u) << "releasing fires nothing";
}

TEST_F(LauncherTest, EveryPressFiresHoweverFastAndBulletsInFlightAreNotLimited) {
    for (int press = 1; press <= 15; ++press) {
        Tap({-1, 3, 0});
        // The count equals the press number only while no bullet has expired, so all fifteen taps
        // have to fit into the first bullet's 0.7 s.
        EXPECT_EQ(Bullets().size(), static_cast<std::size_t>(press)) << "press " << press;
    }
    // Fires directly, without presses or frames. As no game time passes, the 15 bullets from the
    // taps are still there, and 15 + 300 gives 315.
    for (int shot = 0; shot < 300; ++shot) launchBullet().Attack({1, 5, 0}, kLauncher);
    EXPECT_EQ(Bullets().size(), 315u);
}

TEST_F(LauncherTest, EveryPressFiresOneBulletHoweverTheFramesCutThePresses) {
    const struct {
        const char* what;
        std::vector<PressFrame> frames;
        // The number of 'd' events in the frames, since releases fire nothing: "dud" then "u"
        // holds two.
        std::size_t presses;
    } cases[] = {
        {"press, release, press in one frame", {{"dud"}, {"u"}}, 2},
        {"press, release, press in consecutive frames", {{"d"}, {"u"}, {"d"}, {"u"}}, 2},
        {"a tap in each of three consecutive frames", {{"du"}, {"du"}, {"du"}}, 3},
        {"five taps 20 ms apart during a slow frame of 0.1 s",
         {{"du"}, {"", 0.1f}, {"dududududu"}},
         6},
        {"twenty taps 20 ms apart", TapsEvery(0.02f, 20), 20},
    };
    const zk::Vec3 at{-1, 3, 0};
    for (const auto& c : cases) {
        for (const PressFrame& frame : c.frames) {
            for (const char event : frame.events) event == 'd' ? Press(at) : Release(at);
            engine.Frame(frame.seconds);
        }
        // Presses that came faster than the frames show in the frames after.
        for (int drain = 0; drain < 10; ++drain) Frame();
        // Counted while the first bullet is still alive: the last of the twenty taps comes at 0.38
        // s, and the ten draining frames must end before 0.7 s.
        EXPECT_EQ(Bullets().size(), c.presses) << c.what;
        // A second outlasts the 0.7 s life, so the next case counts from zero. A leftover bullet
        // would falsify that count, hence the assertion that ends the test.
        Advance(1.0f);
        ASSERT_TRUE(Bullets().empty()) << c.what << ": the bullets are gone before the next case";
    }
}

TEST_F(LauncherTest, NothingFiresOrSwingsOncePlayHasStopped) {
    launchShoot().isPlayState = false;
    Tap({2, 2, 0});
    EXPECT_TRUE(Bullets().empty());
    EXPECT_FALSE(Barrel().isPlaying());
}

TEST_F(LauncherTest, ABulletGoesWhenItsLifetimeEndsAndItsSoundPlaysWhereItIsMade) {
    Press({-3, -4, 0});
    Frame();
    ASSERT_EQ(Bullets().size(), 1u);
    Frame();
    EXPECT_EQ(Named("One shot audio").size(), 1u) << "the shot's sound";
    // Together with the second frame above this stays just short of 0.7 s, and the next 0.1 s goes
    // past it, so the lifetime is held from both sides.
    Advance(0.65f);
    EXPECT_EQ(Bullets().size(), 1u) << "0.7 s of life";
    Advance(0.1f);
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(LauncherTest, BulletsFlyInThePlaneOfTheBattleAndAPressOnTheLauncherGivesAStillOne) {
    // Only the depth of the launcher differs from the tapped point. That difference must neither
    // give the bullet a direction nor carry it out of the plane at depth 0.
    Object("Launcher").transform().setPosition({0, -4, 3});
    Tap({0, -4, 0});
    ASSERT_EQ(Bullets().size(), 1u);
    // This reference is used again 0.3 s later, which is within the bullet's life.
    zk::GameObject& still = *Bullets().front();
    EXPECT_EQ(VelocityOf(still).x, 0.0f);
    EXPECT_EQ(VelocityOf(still).y, 0.0f);
    Advance(0.3f);
    EXPECT_EQ(still.transform().position(), (zk::Vec3{0, -4, 0}))
        << "at depth 0, where it was made";
}

}  // namespace
