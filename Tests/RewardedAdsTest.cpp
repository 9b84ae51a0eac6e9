#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectRef.h"
#include "Engine/Services/Device.h"
#include "Engine/Store/Moment.h"
#include "Engine/Store/Prefs.h"
#include "Script/RewardedAdsButton.h"
#include "Script/StoredKeys.h"
#include "Tests/FrontEndScenario.h"

namespace {

using zk::LogLevel;
using zk::Prefs;

constexpr const char* kButton = "AdCanvas/AdButton";
constexpr const char* kMessage = "AdCanvas/tmAdMessage";

class RewardedAdsTest : public FrontEndScenario {
protected:
    // The level screen with its advert loaded (the service needs half a second per load).
    void OpenLevelWith(int lives) {
        Prefs::SetInt(StoredKeys::LevelNumber, 1);
        Prefs::SetInt(StoredKeys::LifeNumber, lives);
        Open("Level");
        Wait(1.0f);
    }
    int Loads() const { return log.count(LogLevel::Info, "Loading Ad: Rewarded_Android"); }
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
    const zk::ObjectRef screen = &Object("LevelStart");
    Tap(kButton);
    ASSERT_TRUE(advertising.IsShowing());
    Wait(5.1f);
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LifeNumber), 7);
    EXPECT_EQ(log.count(LogLevel::Info, "Rewarded advert completed"), 1);
    EXPECT_EQ(Loads(), 3) << "the next advert is asked for";
    EXPECT_TRUE(Object(kMessage).activeSelf());
    EXPECT_EQ(TextOf(kMessage), "+3 Lives");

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
    Prefs::SetString(StoredKeys::LifeTimer, zk::EncodeMoment(LocalNow() + 3 * zk::kTicksPerSecond,
                                                             zk::Device::timeZone()));
    OpenLevelWith(4);
    Tap(kButton);
    MoveClock(10.0);
    Wait(5.1f);
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LifeNumber), 7) << "4 lives and 3 for the advert";
    EXPECT_EQ(TextOf(kMessage), "+3 Lives");
}

TEST_F(RewardedAdsTest, ASkippedAdvertGivesNothingAndAsksForNoOther) {
    OpenLevelWith(4);
    Tap(kButton);
    advertising.Skip();
    Wait(5.5f);
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LifeNumber), 4);
    EXPECT_EQ(Loads(), 2);
    EXPECT_FALSE(Object(kMessage).activeSelf());
}

TEST_F(RewardedAdsTest, ACompletionForAnotherUnitIsIgnored) {
    OpenLevelWith(4);
    Object("Adverts").GetComponent<RewardedAdsButton>()->OnAdvertShowComplete(
        "Rewarded_iOS", zk::AdvertCompletion::Completed);
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LifeNumber), 4);
}

TEST_F(RewardedAdsTest, WithoutNetworkTheMessageStaysAndAShowIsOnlyRefused) {
    zk::Device::SetNetworkReachable(false);
    Prefs::SetInt(StoredKeys::LevelNumber, 1);
    Prefs::SetInt(StoredKeys::LifeNumber, 2);
    Open("Level");
    Step();
    EXPECT_TRUE(Object(kMessage).activeSelf()) << "from the first frame";
    EXPECT_EQ(TextOf(kMessage), "AD not available, try later");
    Wait(2.0f);
    EXPECT_TRUE(Object(kMessage).activeSelf());
    EXPECT_EQ(LinesStartingWith("Error loading Ad Unit Rewarded_Android: NoConnection - "), 2);

    Tap(kButton);
    Step();
    EXPECT_EQ(LinesStartingWith("Error showing Ad Unit Rewarded_Android: NoConnection - "), 1);
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LifeNumber), 2);
}

}  // namespace
