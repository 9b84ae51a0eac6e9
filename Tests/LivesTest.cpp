/*
 * Checks the countdown that gives back a life after eighteen minutes, 1080 s, up to five lives.
 * The scene tests write the prefs, open a screen and step a frame, then read prefs and on-screen
 * texts, moving the clock where time has to pass. The pending deadline lies under LifeTimer;
 * pausing or quitting also saves it under ExitLifeTimer, which the next start of the level screen
 * settles and clears. The last test calls the credit calculation directly, without a scene.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Calendar/Moment.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Services/Device.h"
#include "Engine/Store/Prefs.h"
#include "Script/LifeClock.h"
#include "Script/StoredKeys.h"
#include "Tests/FrontEndScenario.h"

namespace {

using zk::Prefs;
constexpr std::int64_t kSecond = zk::kTicksPerSecond;

class LivesTest : public FrontEndScenario {
protected:
    // The prefs are written before the scene opens, because the screen reads them as it starts. A
    // LifeTimer stored earlier by the test is left in place.
    void OpenLevelWith(int lives) {
        Prefs::SetInt(StoredKeys::LevelNumber, 1);
        Prefs::SetInt(StoredKeys::LifeNumber, lives);
        Open("Level");
        Step();
    }
    std::string MomentFromNow(double seconds) const {
        return zk::EncodeMoment(LocalNow() + static_cast<std::int64_t>(seconds * kSecond),
                                zk::Device::timeZone());
    }
    // Seconds from now to the moment stored under the key.
    double SecondsUntil(std::string_view key) const {
        const auto moment = zk::DecodeMoment(Prefs::GetString(key), zk::Device::timeZone());
        // Throwing fails the test at once, where a made-up number could be mistaken for a real
        // deadline.
        if (!moment) throw std::runtime_error("no moment under " + std::string(key));
        // Converted to double before the division, so that parts of a second survive.
        return static_cast<double>(*moment - LocalNow()) / kSecond;
    }
};

TEST_F(LivesTest, ALifeComesBackEighteenMinutesAfterTheCountdownStarts) {
    OpenLevelWith(4);
    // The exact comparison relies on the clock standing still while a frame is stepped; only
    // MoveClock lets time pass here.
    EXPECT_DOUBLE_EQ(SecondsUntil(StoredKeys::LifeTimer), 1080.0);
    EXPECT_EQ(Prefs::GetString(StoredKeys::LifeTimer).front(), '-') << "a stored moment";
    EXPECT_EQ(TextOf("tmLifeTimer"), "18:00");
    EXPECT_TRUE(Object("pfLifeTimerBg").activeSelf());

    // 1079.5 s remain, and the display cuts the fraction off: 17:59, not 18:00.
    MoveClock(0.5);
    Step();
    EXPECT_EQ(TextOf("tmLifeTimer"), "17:59");
    MoveClock(1079.0);
    Step();
    EXPECT_EQ(TextOf("tmLifeTimer"), "00:00") << "half a second left";
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LifeNumber), 4);

    // Now half a second past the deadline. The fifth life is the last one the countdown gives, so
    // the stored deadline is emptied instead of renewed.
    MoveClock(1.0);
    Step();
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LifeNumber), 5);
    EXPECT_EQ(Prefs::GetString(StoredKeys::LifeTimer), "");
    // The credit reloads the level screen, and the new count is read one frame later.
    Step();
    EXPECT_EQ(Scene(), "Level");
    EXPECT_EQ(TextOf("tmLivesNumber"), "5") << "the reloaded screen shows the new count";
    EXPECT_EQ(TextOf("tmLifeTimer"), "");
    EXPECT_FALSE(Object("pfLifeTimerBg").activeSelf());
}

TEST_F(LivesTest, TheCountdownShowsMinutesAndSecondsOnly) {
    // 3903 s ahead is one hour, five minutes and three seconds; the display drops the hour.
    Prefs::SetString(StoredKeys::LifeTimer, MomentFromNow(3600 + 5 * 60 + 3));
    OpenLevelWith(3);
    EXPECT_EQ(TextOf("tmLifeTimer"), "05:03") << "the clock was moved back an hour";
}

TEST_F(LivesTest, LivesEarnedWhileAwayAreCreditedWhenTheLevelScreenStarts) {
    enum class Countdown { None, Fresh, Kept };
    const struct {
        bool quits;  // else the application is sent to the background and brought back
        double awaySeconds;
        int lives;
        Countdown countdown;
    } cases[] = {
        {true, 3 * 3600.0, 5, Countdown::None},   // 170 min overdue: 9 lives, capped at 5
        {false, 20 * 60.0, 3, Countdown::Fresh},  // 600 s overdue: under one interval earns one
        {false, 5 * 60.0, 2, Countdown::Kept},    // back before the saved deadline
    };
    for (const auto& c : cases) {
        // Each case starts with two lives and a deadline 600 s ahead, so the overdue time is the
        // time away less 600 s: 1200 s away leaves 600 s, which earns one life and makes three.
        Prefs::SetString(StoredKeys::LifeTimer, MomentFromNow(10 * 60));
        OpenLevelWith(2);
        if (c.quits) {
            engine.Quit();
        } else {
            engine.SetPaused(true);
            engine.SetPaused(false);
        }
        // Read after the stop and before the clock moves: quitting and pausing must both have
        // saved the very deadline that was pending, and coming back from the pause must not have
        // used it up.
        const std::string deadline = Prefs::GetString(StoredKeys::LifeTimer);
        ASSERT_EQ(Prefs::GetString(StoredKeys::ExitLifeTimer), deadline);

        MoveClock(c.awaySeconds);
        Open("Level");
        Step();
        EXPECT_EQ(Prefs::GetInt(StoredKeys::LifeNumber), c.lives) << c.awaySeconds << " s away";
        EXPECT_EQ(Prefs::GetString(StoredKeys::ExitLifeTimer), "") << "always consumed";
        switch (c.countdown) {
            case Countdown::None:
                EXPECT_EQ(Prefs::GetString(StoredKeys::LifeTimer), "");
                break;
            case Countdown::Fresh:
                EXPECT_DOUBLE_EQ(SecondsUntil(StoredKeys::LifeTimer), 1080.0);
                break;
            case Countdown::Kept:
                EXPECT_EQ(Prefs::GetString(StoredKeys::LifeTimer), deadline);
                break;
        }
    }
}

TEST_F(LivesTest, PausingSavesThePendingDeadlineOnlyWithFewerThanFiveLives) {
    const struct {
        const char* scene;
        int lives;
        bool saved;
    } cases[] = {
        {"Scene0", 5, false}, {"Level", 7, false}, {"Scene0", 3, true}, {"Level", 3, true}};
    for (const auto& c : cases) {
        // Both keys are emptied so that a deadline left by the case before cannot pass for one
        // saved by this case.
        Prefs::SetString(StoredKeys::ExitLifeTimer, "");
        Prefs::SetString(StoredKeys::LifeTimer, "");
        Prefs::SetInt(StoredKeys::LifeNumber, c.lives);
        Prefs::SetInt(StoredKeys::LevelNumber, 1);
        Open(c.scene);
        Step();
        engine.SetPaused(true);
        engine.SetPaused(false);
        const std::string label = std::string(c.scene) + " with " + std::to_string(c.lives);
        if (!c.saved) {
            EXPECT_EQ(Prefs::GetString(StoredKeys::ExitLifeTimer), "") << label;
            continue;
        }
        // A full 1080 s shows that the countdown began in this case, as no deadline was stored
        // before the screen opened.
        EXPECT_DOUBLE_EQ(SecondsUntil(StoredKeys::ExitLifeTimer), 1080.0) << label;
    }
    OpenLevelWith(7);
    EXPECT_EQ(TextOf("tmLifeTimer"), "") << "no countdown above five lives";
    EXPECT_FALSE(Object("pfLifeTimerBg").activeSelf());
}

TEST_F(LivesTest, ADamagedDeadlineIsReportedAndTheCountdownStartsAfresh) {
    // The error is announced before the screen opens, since opening it is what reads the damaged
    // value.
    ExpectErrors();
    Prefs::SetString(StoredKeys::LifeTimer, "soon");
    OpenLevelWith(4);
    // Reported once: a valid deadline has replaced the damaged text by the end of the frame.
    EXPECT_EQ(log.count(zk::LogLevel::Error, "stored \"lifeTimer\" is not a moment: \"soon\""), 1);
    EXPECT_DOUBLE_EQ(SecondsUntil(StoredKeys::LifeTimer), 1080.0);
    EXPECT_EQ(TextOf("tmLifeTimer"), "18:00");
}

// Seconds are rounded before they are divided by 1080: 2159.4 becomes 2159 and earns one life,
// 2159.5 becomes 2160 and earns two. 0.4 rounds to zero and still earns one, and 10200 holds nine
// intervals but is capped at five.
TEST(LifeClockTest, OverdueTimeEarnsWholeIntervalsOfRoundedSecondsAndAtLeastOne) {
    const struct {
        double overdueSeconds;
        int lives;
    } cases[] = {{0.4, 1},    {1079.4, 1},  {2159.4, 1}, {2159.5, 2},
                 {2160.0, 2}, {10200.0, 5}, {1e9, 5}};
    for (const auto& c : cases) {
        // LivesEarned takes the time left until the deadline, so overdue time goes in as a
        // negative number of ticks.
        const auto ticks = static_cast<std::int64_t>(-c.overdueSeconds * kSecond);
        EXPECT_EQ(LifeClock::LivesEarned(ticks), c.lives) << c.overdueSeconds << " s overdue";
    }
}

}  // namespace
