/*
 * Renders the level screen to pixel buffers and compares them to find text that lands where it
 * should not. Each check takes the bare background, the screen with an item and the screen without
 * it; pixels that differ between the last two belong to the item. Covering counts those that fall
 * on other artwork, while the lives test counts those that fall on bare background.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/World.h"
#include "Engine/Services/Device.h"
#include "Engine/Store/Prefs.h"
#include "Script/RewardedAdsButton.h"
#include "Script/StoredKeys.h"
#include "Tests/FrontEndScenario.h"
#include "Tests/TableLanguages.h"
#include "TranslationImporter/GameLanguage.h"

namespace {

using zk::DeviceLanguage;
using zk::Prefs;
using Pixels = std::vector<std::uint32_t>;

constexpr const char* kMessage = "AdCanvas/tmAdMessage";

// Drawn small, so that a dozen languages take a moment: layout scales with the screen.
class LevelScreenLayoutTest : public FrontEndScenario {
protected:
    LevelScreenLayoutTest() { zk::Screen::SetSize(270, 480); }

    void OpenLevelWith(int lives) {
        Prefs::SetInt(StoredKeys::LevelNumber, 3);
        Prefs::SetInt(StoredKeys::LifeNumber, lives);
        Open("Level");
        Step(2);
    }
    // Pixels that `with` draws beyond `without` and where `without` shows anything but the
    // background: the new item covering something.
    static int Covering(const Pixels& with, const Pixels& without, const Pixels& background) {
        int n = 0;
        // One index runs through the three buffers, so they must be taken at the same screen size.
        // A pixel with values 5, 2 and 1 counts as covered; with 5, 1 and 1 it does not, because
        // only background lay beneath.
        for (std::size_t i = 0; i < with.size(); ++i) {
            n += with[i] != without[i] && without[i] != background[i];
        }
        return n;
    }
};

TEST_F(LevelScreenLayoutTest, TheAdvertMessagesCoverNothingInAnyLanguage) {
    zk::Device::SetNetworkReachable(false);
    for (const DeviceLanguage language : kTableLanguages) {
        SCOPED_TRACE(zk::DeviceLanguageName(language));
        GameLanguage::SelectedLanguage(language);
        OpenLevelWith(4);
        const Pixels background = BackgroundPicture();
        const Pixels unavailable = Picture();
        Object(kMessage).SetActive(false);
        const Pixels screen = Picture();
        // Without this check a message that was never drawn would count zero covered pixels and
        // pass.
        ASSERT_NE(unavailable, screen) << "the message is drawn";
        EXPECT_EQ(Covering(unavailable, screen, background), 0) << "no advert";

        // The first message is still inactive here, so the picture taken without it serves as the
        // baseline for the reward too.
        Object("Adverts").GetComponent<RewardedAdsButton>()->OnAdvertShowComplete(
            "Rewarded_Android", zk::AdvertCompletion::Completed);
        EXPECT_EQ(Covering(Picture(), screen, background), 0) << "reward";
    }
}

TEST_F(LevelScreenLayoutTest, ALongCountOfLivesStaysInsideItsHeart) {
    // One, two and three digits, because the text grows wider with each.
    for (const int lives : {7, 17, 123}) {
        SCOPED_TRACE(std::to_string(lives) + " lives");
        OpenLevelWith(lives);
        const Pixels background = BackgroundPicture();
        const Pixels shown = Picture();
        Object("tmLivesNumber").SetActive(false);
        const Pixels heart = Picture();
        ASSERT_NE(shown, heart);
        // Over the background means outside the heart.
        int outside = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            outside += shown[i] != heart[i] && heart[i] == background[i];
        }
        EXPECT_EQ(outside, 0);
    }
}

}  // namespace
