/*
 * Opens the home scene and checks the planet list through stored preferences, the texts of its
 * objects and the name of the current scene. Each test writes the preferences it depends on before
 * OpenHome, then taps, scrolls or reads the list and compares the result. Entry builds the object
 * paths that the taps and text lookups use.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/Store/Prefs.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRect.h"
#include "Script/LevelMenu.h"
#include "Script/StoredKeys.h"
#include "Tests/FrontEndScenario.h"

namespace {

using zk::Prefs;

class LevelMenuTest : public FrontEndScenario {
protected:
    void OpenHome() {
        Open("Scene0");
        Step(2);
    }
    // The number is padded to two digits, so Entry(3, "") gives
    // "Canvas/PlanetList/Content/Planet03", the entry itself, while a part such as "/Score" names
    // a child of it.
    static std::string Entry(int planet, const char* part) {
        char path[64];
        std::snprintf(path, sizeof path, "Canvas/PlanetList/Content/Planet%02d%s", planet, part);
        return path;
    }
};

TEST_F(LevelMenuTest, ATapOnAPlanetStoresItAndOpensTheLevelScreen) {
    OpenHome();
    Tap(Entry(3, ""));
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LevelNumber), 3);
    EXPECT_EQ(Scene(), "Level");
}

TEST_F(LevelMenuTest, EachEntryShowsItsBestScoreAgainstItsFriends) {
    Prefs::SetInt(StoredKeys::BestGameScore(2), 7);
    OpenHome();
    EXPECT_EQ(TextOf(Entry(1, "/Score")), "0 / 15");
    EXPECT_EQ(TextOf(Entry(2, "/Score")), "7 / 18");
    EXPECT_EQ(TextOf(Entry(12, "/Score")), "0 / 15");
    EXPECT_EQ(TextOf(Entry(11, "/Caption")), "Planet 11");
}

TEST_F(LevelMenuTest, TheListScrollsToThePlanetLastPlayed) {
    // The expected position is (played - 1) / 12, so planet 1 gives 0 and planet 12 gives 11/12. A
    // stored 0 follows the same formula to -1/12.
    const struct {
        int played;
        float pos;
    } cases[] = {{0, -1.0f / 12}, {1, 0.0f}, {12, 11.0f / 12}};
    for (const auto& c : cases) {
        Prefs::SetInt(StoredKeys::LevelPlayed, c.played);
        OpenHome();
        auto* menu = Object("LevelMenu").GetComponent<LevelMenu>();
        EXPECT_FLOAT_EQ(menu->pos, c.pos) << "planet " << c.played << " played last";
    }
}

// On a desktop the list answers the mouse wheel as a phone's answers a drag.
TEST_F(LevelMenuTest, TheMouseWheelScrollsTheList) {
    // With planet 1 played last the list starts at position 0, which leaves room for the upward
    // turn to show.
    Prefs::SetInt(StoredKeys::LevelPlayed, 1);
    OpenHome();
    auto& list = *Object("Canvas/PlanetList").GetComponent<zk::ScrollRect>();
    const zk::UIBox box = list.GetComponent<zk::UIRect>()->screenRect();
    const zk::Vec2 over{box.x + box.width / 2, box.y + box.height / 2};
    ASSERT_FLOAT_EQ(list.normalizedPosition(), 0.0f) << "planet 1, at the bottom";
    zk::Input::Scroll(over, 3);
    Step();
    const float up = list.normalizedPosition();
    EXPECT_GT(up, 0.0f) << "turned away from the player, the planets above come into view";
    zk::Input::Scroll(over, -1);
    Step();
    EXPECT_LT(list.normalizedPosition(), up);
    EXPECT_EQ(Scene(), "Scene0") << "no planet was chosen";
}

}  // namespace
