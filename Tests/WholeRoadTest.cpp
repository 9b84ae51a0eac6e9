/*
 * Plays one level from the loading scene to the start of the next, tapping through the screens as
 * a player would. Autoplayer fights the battle frame by frame, and the stored preferences and
 * shown texts are checked before and after it. The order of the steps matters, since a later scene
 * is reached only from an earlier one.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Store/Prefs.h"
#include "Script/Autoplayer.h"
#include "Script/StoredKeys.h"
#include "Tests/FrontEndScenario.h"

namespace {

using zk::Prefs;

class WholeRoadTest : public FrontEndScenario {
protected:
    // Frames with the built-in player at the controls until the scene changes to `scene`, for at
    // most `seconds` of game time. Notes whether the winner display's "Finish" target showed.
    bool PlayUntil(const std::string& scene, float seconds) {
        // The limit is game time, not the clock on the wall, so a slow machine does not cut the
        // battle short.
        const double end = zk::Time::timeExact() + seconds;
        while (Scene() != scene && zk::Time::timeExact() < end) {
            player.Step();
            Step();
            if (zk::GameObject* finish = zk::GameObject::FindWithTag("Finish")) {
                // Once raised the flag stays up, so a target seen in a single frame still counts
                // after the scene has changed.
                winnerShown = winnerShown || InView(finish->path());
            }
        }
        // Compares the scene again, so reaching it in the very last frame still succeeds.
        return Scene() == scene;
    }

    Autoplayer player;
    bool winnerShown = false;
};

TEST_F(WholeRoadTest, AFirstRunPlaysPlanetOneAndGoesOnToPlanetTwo) {
    Open("Loading");
    Wait(0.2f);
    ASSERT_EQ(Scene(), "Scene0");
    Step();
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LifeNumber), 5);

    Tap("Canvas/PlanetList/Content/Planet01");
    ASSERT_EQ(Scene(), "Level");
    Step();
    EXPECT_EQ(TextOf("tmGameScore"), "x 15");
    Tap("pfStart");
    ASSERT_EQ(Scene(), "Loading");
    Wait(0.2f);
    ASSERT_EQ(Scene(), "Scene1");

    ASSERT_TRUE(PlayUntil("Level", 400.0f)) << "the battle did not end; scene " << Scene();
    EXPECT_TRUE(winnerShown) << "the winner display showed before \"Finish\" was touched";
    EXPECT_EQ(Prefs::GetString(StoredKeys::GameState), "COMPLETED");
    Step();
    EXPECT_EQ(TextOf("tmGameScore"), "15 / 15");
    EXPECT_EQ(Prefs::GetInt(StoredKeys::BestGameScore(1)), 15);
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LifeNumber), 5) << "a won battle costs no life";
    ASSERT_TRUE(InView("pfNext"));

    Tap("pfNext");
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LevelNumber), 2);
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LevelPlayed), 1);
    Wait(0.2f);
    EXPECT_EQ(Scene(), "Scene2");
}

}  // namespace
