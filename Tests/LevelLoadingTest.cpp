/*
 * Checks how the loading screen turns the stored level number into a scene and how one music
 * player lives on across scene changes. The screen reads the number when it starts and changes
 * scene 0.1 s later, so tests store the number before opening "Loading" and then wait past that
 * delay.
 */
#include <gtest/gtest.h>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Store/Prefs.h"
#include "Script/GameMusicPlayer.h"
#include "Script/LevelLoading.h"
#include "Script/StoredKeys.h"
#include "Tests/FrontEndScenario.h"

namespace {

using LevelLoadingTest = FrontEndScenario;

// The number is appended without padding, and a minus sign becomes an underscore: -1 gives
// "Scene_1", which keeps it apart from "Scene1".
TEST_F(LevelLoadingTest, EachLevelNumberNamesItsScene) {
    const struct {
        int level;
        const char* scene;
    } cases[] = {{0, "Scene0"}, {1, "Scene1"}, {12, "Scene12"}, {-1, "Scene_1"}};
    for (const auto& c : cases) {
        EXPECT_EQ(LevelLoading::SceneNameFor(c.level), c.scene) << "level " << c.level;
    }
}

TEST_F(LevelLoadingTest, WithNoStoredLevelTheHomeSceneOpensATenthOfASecondLater) {
    Open("Loading");
    // The waits reach 0.08 s and then 0.13 s, so the change has to fall between them.
    Wait(0.08f);
    EXPECT_EQ(Scene(), "Loading") << "the change waits 0.1 s";
    Wait(0.05f);
    EXPECT_EQ(Scene(), "Scene0");
}

TEST_F(LevelLoadingTest, TheStoredLevelOpensItsBattle) {
    const struct {
        int level;
        const char* scene;
    } cases[] = {{12, "Scene12"}, {-1, "Scene_1"}};
    for (const auto& c : cases) {
        zk::Prefs::SetInt(StoredKeys::LevelNumber, c.level);
        Open("Loading");
        Wait(0.15f);
        EXPECT_EQ(Scene(), c.scene) << "level " << c.level;
    }
}

TEST_F(LevelLoadingTest, TheStoredLevelIsReadWhenTheScreenStarts) {
    zk::Prefs::SetInt(StoredKeys::LevelNumber, 0);
    Open("Loading");
    // This step lets the screen start and read the 0. The 99 stored next comes before the scene
    // change but after the reading.
    Step();
    zk::Prefs::SetInt(StoredKeys::LevelNumber, 99);
    Wait(0.2f);
    EXPECT_EQ(Scene(), "Scene0") << "a later change of \"LevelNumber\" is not seen";
}

TEST_F(LevelLoadingTest, OneMusicPlayerPlaysOnAcrossScenesWithoutRestarting) {
    Open("Loading");
    Wait(0.5f);
    ASSERT_EQ(Scene(), "Scene0");
    GameMusicPlayer* player = GameMusicPlayer::Instance();
    ASSERT_NE(player, nullptr);
    // The pointer is used again after the level scene has opened, so it stays valid only because
    // the player outlives the change.
    const auto* source = player->gameObject().GetComponent<zk::AudioSource>();
    ASSERT_TRUE(source->isPlaying());
    const float before = source->time();

    Open("Level");
    // The level scene brings a music player of its own, which needs these frames to remove itself
    // before the tagged objects are counted.
    Step(2);
    EXPECT_EQ(GameMusicPlayer::Instance(), player) << "the first player is kept";
    EXPECT_EQ(zk::GameObject::FindGameObjectsWithTag("Music").size(), 1u)
        << "the level scene's copy removed itself";
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GT(source->time(), before) << "expected the tune to go on from " << before;
}

}  // namespace
