/*
 * Checks that the game's registered instances, its wave table and its language belong to the
 * current run. Making an engine puts its run in front of the one before, and destroying it brings
 * the earlier run back with its state intact. Only the store is shared between the two.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ObjectRef.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Store/Store.h"
#include "Script/ConfigCommon.h"
#include "Script/GameMusicPlayer.h"
#include "Script/LevelSettings.h"
#include "Script/WaveOrbit.h"
#include "TranslationImporter/GameLanguage.h"

namespace {

// What the game's components register and read is the run's: a run made while another goes on
// starts without any of it, and the one it stood in for finds its own again.
TEST(GameRunStateTest, ANewRunStartsWithoutTheLastOnesInstancesTablesAndLanguage) {
    zk::Store store;
    zk::Engine first({.store = &store});
    zk::GameObject& scene = first.world().CreateObject("Scene");
    const ConfigCommon& config = scene.AddComponent<ConfigCommon>();
    const LevelSettings& settings = scene.AddComponent<LevelSettings>();
    const GameMusicPlayer& music = scene.AddComponent<GameMusicPlayer>();
    WaveOrbit::WaveFriends()[1] = 3;
    GameLanguage::SelectedLanguage(zk::DeviceLanguage::French);
    {
        zk::Engine second({.store = &store});
        EXPECT_THROW(ConfigCommon::ConfigInstance(), zk::NullReference);
        EXPECT_THROW(LevelSettings::Instance(), zk::NullReference);
        EXPECT_EQ(GameMusicPlayer::Instance(), nullptr);
        EXPECT_TRUE(WaveOrbit::WaveFriends().empty());
        // Must come before the next check: this call only looks at the choice, while
        // SelectedLanguage reads the store and makes one. French is there because the first run's
        // setter wrote it.
        EXPECT_EQ(GameLanguage::ChosenLanguage(), zk::DeviceLanguage::Unknown);
        EXPECT_EQ(GameLanguage::SelectedLanguage(), zk::DeviceLanguage::French)
            << "read again from the store";
    }
    EXPECT_EQ(&ConfigCommon::ConfigInstance(), &config);
    EXPECT_EQ(&LevelSettings::Instance(), &settings);
    EXPECT_EQ(GameMusicPlayer::Instance(), &music);
    EXPECT_EQ(WaveOrbit::WaveFriends().at(1), 3);
}

// The music player may be absent and gives null, while the config is required and throws.
TEST(GameRunStateTest, WithoutARunNothingIsRegisteredAndNoLanguageIsChosen) {
    EXPECT_EQ(GameMusicPlayer::Instance(), nullptr);
    EXPECT_THROW(ConfigCommon::ConfigInstance(), zk::NullReference);
    EXPECT_EQ(GameLanguage::ChosenLanguage(), zk::DeviceLanguage::Unknown);
}

}  // namespace
