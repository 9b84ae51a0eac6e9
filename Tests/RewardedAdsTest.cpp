/*
 * Drives the rewarded advert on the level screen through its whole course: load, show, complete or
 * skip, reward, message and reload. Lives and level go into Prefs before the scene opens, then
 * taps and waits in game time move the advert along. Results are read back from Prefs, the log,
 * the labels and the placard's picture. The waits depend on an advert of five seconds, a skip
 * allowed after about two and a message that stays for four, so changing one of those times means
 * changing the waits too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

#include "Engine/Core/Calendar/Moment.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectRef.h"
#include "Engine/Core/World.h"
#include "Engine/Services/Device.h"
#include "Engine/Store/Prefs.h"
#include "Engine/UI/Canvas.h"
#include "Script/RewardedAdsButton.h"
#include "Script/StoredKeys.h"
#include "Tests/FrontEndScenario.h"

namespace {

using zk::LogLevel;
using zk::Prefs;

constexpr const char* kButton = "AdCanvas/AdButton";
constexpr const char* kMessage = "AdCanvas/tmAdMessage";
constexpr const char* kPlacard = "AdPlacard";
constexpr const char* kSkip = "AdPlacard/Skip";
constexpr const char* kCountdown = "AdPlacard/Timer/tmCountdown";

class RewardedAdsTest : public FrontEndScenario {
protected:
    // The level screen with its advert loaded (the service needs half a second per load).
    void OpenLevelWith(int lives) {
        Prefs::SetInt(StoredKeys::LevelNumber, 1);
        Prefs::SetInt(StoredKeys::LifeNumber, lives);
        Open("Level");
        // Long enough for both loads to finish, the one at the button's start and the one when the
        // service is ready, so a tap that follows finds an advert to show.
        Wait(1.0f);
    }
    // Counts requests for an advert, not finished loads, which log a line of their own.
    int Loads() const { return log.count(LogLevel::Info, "Loading Ad: Rewarded_Android"); }
    // Matches only the beginning, because the error lines go on with a reason after the part a
    // test cares about.
    int LinesStartingWith(const std::string& prefix) const {
        return static_cast<int>(
            std::count_if(log.lines().begin(), log.lines().end(),
                          [&](const zk::LogLine& line) { return line.text.starts_with(prefix); }));
    }
};

TEST_F(RewardedAdsTest, TheServiceStartsAndAnAdvertIsLoadedTwice) {
    OpenLevelWith(4);
    EXPECT_EQ(log.count(LogLevel::Info, "initialise awake complete "), 1);
    EXPECT_EQ(log.count(LogLevel::Info, "Advertising initialisation complete."), 1);
    EXPECT_EQ(Loads(), 2) << "at the button's start and when the service is ready";
    EXPECT_EQ(log.count(LogLevel::Info, "Ad Loaded: Rewarded_Android"), 2);
    EXPECT_EQ(TextOf("AdCanvas/AdButton/tmLivesAdNumber"), "3");
    EXPECT_FALSE(Object(kMessage).activeSelf());
}

TEST_F(RewardedAdsTest, ACompletedAdvertGivesLivesBeyondFiveAndReloadsTheScreen) {
    OpenLevelWith(4);
    // The reference turns false when its object is destroyed. Looking the object up by name could
    // not show a reload, as the fresh screen has one of the same name.
    const zk::ObjectRef screen = &Object("LevelStart");
    Tap(kButton);
    ASSERT_TRUE(advertising.IsShowing());
    // The advert lasts 5 s, and the extra 0.1 s carries the test just past its end.
    Wait(5.1f);
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LifeNumber), 7);
    EXPECT_EQ(log.count(LogLevel::Info, "Rewarded advert completed"), 1);
    EXPECT_EQ(Loads(), 3) << "the next advert is asked for";
    EXPECT_TRUE(Object(kMessage).activeSelf());
    EXPECT_EQ(TextOf(kMessage), "+3 Lives");

    // The message has already been up for about 0.1 s, so the two waits look at roughly 3.9 s and
    // 4.2 s, either side of the 4 s it stays.
    Wait(3.8f);
    EXPECT_TRUE(screen) << "the message stays for 4 s";
    Wait(0.3f);
    EXPECT_FALSE(screen) << "the level screen was loaded afresh";
    Step();
    EXPECT_EQ(TextOf("tmLivesNumber"), "7");
    EXPECT_EQ(TextOf("tmLifeTimer"), "") << "no countdown above five lives";
    EXPECT_FALSE(Object("pfLifeTimerBg").activeSelf());
}

TEST_F(RewardedAdsTest, ALifeDueWhileTheAdvertPlaysDoesNotCostTheReward) {
    // The next life falls due 3 s from now. It is stored before the scene opens, so the screen
    // starts with that timer running.
    Prefs::SetString(StoredKeys::LifeTimer, zk::EncodeMoment(LocalNow() + 3 * zk::kTicksPerSecond,
                                                             zk::Device::timeZone()));
    OpenLevelWith(4);
    Tap(kButton);
    // Takes the clock past the due time while the placard is still up. The advert itself still
    // needs its full wait afterwards.
    MoveClock(10.0);
    Wait(5.1f);
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LifeNumber), 7) << "4 lives and 3 for the advert";
    EXPECT_EQ(TextOf(kMessage), "+3 Lives");
}

TEST_F(RewardedAdsTest, TheSkipControlShowsWhenAllowedAndASkipGivesNothing) {
    OpenLevelWith(4);
    Tap(kButton);
    EXPECT_FALSE(Object(kSkip).activeSelf()) << "no skip in the advert's first seconds";
    EXPECT_EQ(TextOf(kCountdown), "5");
    // After 2.1 s there are 2.9 s left, which the countdown rounds up to 3.
    Wait(2.1f);
    ASSERT_TRUE(Object(kSkip).activeSelf());
    EXPECT_EQ(TextOf(kCountdown), "3");
    Tap(kSkip);
    EXPECT_FALSE(advertising.IsShowing());
    // Longer than a whole advert, so a reward that came late in spite of the skip would be seen
    // below.
    Wait(5.5f);
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LifeNumber), 4);
    // Both loads date from the opening of the screen. Only a completed advert asks for a third.
    EXPECT_EQ(Loads(), 2) << "a skipped advert asks for no other";
    EXPECT_FALSE(Object(kMessage).activeSelf());
    // The placard object stays in the scene, and its canvas is what gets switched off.
    EXPECT_FALSE(Object(kPlacard).GetComponent<zk::Canvas>()->enabled());
}

TEST_F(RewardedAdsTest, WhileTheAdvertPlaysNoControlBelowTakesATouch) {
    OpenLevelWith(4);
    Tap(kButton);
    ASSERT_TRUE(advertising.IsShowing());
    Tap("pfStart");
    Tap(kButton);
    Tap("pfHome");
    EXPECT_EQ(Scene(), "Level");
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LevelNumber), 1);
    EXPECT_EQ(LinesStartingWith("Error showing Ad Unit"), 0) << "the advert button was not reached";
    Wait(5.1f);
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LifeNumber), 7) << "the reward is not lost";
}

// Switching off everything but the placard changes no pixel: nothing of the level screen shows.
TEST_F(RewardedAdsTest, ThePlacardCoversTheWholeScreen) {
    OpenLevelWith(4);
    const auto levelScreen = Picture();
    Tap(kButton);
    Wait(2.0f);
    const auto placard = Picture();
    EXPECT_NE(placard, levelScreen);
    for (zk::GameObject* object : zk::World::Current().liveObjects()) {
        const bool kept = object->name() == "AdPlacard" || object->name() == "AdvertPlacard";
        // Only root objects are switched off, since their children go inactive with them.
        if (!object->transform().parent() && !kept) object->SetActive(false);
    }
    // No frame runs between this picture and the last, so the countdown cannot move on and account
    // for a difference.
    const auto alone = Picture();
    // Adds 1 for each pair of unequal pixels, so the result is the number that differ. Both
    // pictures need the same size, which holds as the screen is not resized between them.
    const auto differ = std::inner_product(alone.begin(), alone.end(), placard.begin(), 0,
                                           std::plus<>(), std::not_equal_to<>());
    EXPECT_EQ(differ, 0) << "pixels of the level screen showing through the placard";
}

TEST_F(RewardedAdsTest, ACompletionForAnotherUnitIsIgnored) {
    OpenLevelWith(4);
    // Calls the handler directly and reports a full completion, so the unit's name is the only
    // reason left to withhold the reward.
    Object("Adverts").GetComponent<RewardedAdsButton>()->OnAdvertShowComplete(
        "Rewarded_iOS", zk::AdvertCompletion::Completed);
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LifeNumber), 4);
}

TEST_F(RewardedAdsTest, WithoutNetworkTheMessageStaysAndAShowIsOnlyRefused) {
    // Must come before the scene opens, because the button asks for its first advert as it starts.
    zk::Device::SetNetworkReachable(false);
    // OpenLevelWith is not used here: it waits a second, and the message has to be checked after
    // the first frame.
    Prefs::SetInt(StoredKeys::LevelNumber, 1);
    Prefs::SetInt(StoredKeys::LifeNumber, 2);
    Open("Level");
    Step();
    EXPECT_TRUE(Object(kMessage).activeSelf()) << "from the first frame";
    EXPECT_EQ(TextOf(kMessage), "AD not available, try later");
    Wait(2.0f);
    EXPECT_TRUE(Object(kMessage).activeSelf());
    // The same two load requests as with a network, each refused.
    EXPECT_EQ(LinesStartingWith("Error loading Ad Unit Rewarded_Android: NoConnection - "), 2);

    Tap(kButton);
    Step();
    EXPECT_EQ(LinesStartingWith("Error showing Ad Unit Rewarded_Android: NoConnection - "), 1);
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LifeNumber), 2);
}

}  // namespace
