/*
 * Checks which face the level screen shows and what its controls store, for a new game, a lost
 * level and a completed one. OpenLevel writes the level, outcome, score and lives to the
 * preferences, opens the scene and runs a step; the tests then read texts, positions, sounds and
 * preferences. Opening the screen also changes stored state, since the outcome and the loss cause
 * are cleared, so a test that needs them again must write them again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextMesh.h"
#include "Engine/Store/Prefs.h"
#include "Script/Autoplayer.h"
#include "Script/GameMusicPlayer.h"
#include "Script/StoredKeys.h"
#include "Tests/FrontEndScenario.h"
#include "TranslationImporter/GameLanguage.h"

namespace {

using zk::Prefs;

class LevelStartTest : public FrontEndScenario {
protected:
    // The level screen as the battle leaves it: the level, its outcome, its score, the lives.
    void OpenLevel(int level, const std::string& state = "", int score = 0, int lives = 3) {
        // The preferences are written before Open because the screen takes its state from them as
        // it opens. The score goes under the key of this level, so the scores of other levels stay
        // as they were.
        Prefs::SetInt(StoredKeys::LevelNumber, level);
        Prefs::SetString(StoredKeys::GameState, state);
        Prefs::SetInt(StoredKeys::GameScore(level), score);
        Prefs::SetInt(StoredKeys::LifeNumber, lives);
        Open("Level");
        Step();
    }
    static bool At(const std::string& path, zk::Vec3 expected) {
        const zk::Vec3 p = PositionOf(path);
        // Only x and y are compared, so the z given in an expected position has no effect. The
        // tolerance absorbs float rounding in values such as -1.6f.
        return std::abs(p.x - expected.x) < 1e-4f && std::abs(p.y - expected.y) < 1e-4f;
    }
};

TEST_F(LevelStartTest, ANewGameShowsThePlanetItsFriendsAndThePlayControl) {
    // A leftover checkpoint is planted so that the 0 expected below shows that opening a new game
    // resets it.
    Prefs::SetInt(StoredKeys::Checkpoint, 4);
    OpenLevel(1);
    EXPECT_EQ(TextOf("pfLevelNumber"), "Planet 1");
    EXPECT_EQ(TextOf("tmGameScore"), "x 15");
    EXPECT_EQ(TextOf("tmLivesNumber"), "3");
    EXPECT_TRUE(At("pfStart", {0, -5, 0}));
    EXPECT_TRUE(At("pfHome", {-1.6f, -5, 0}));
    EXPECT_TRUE(At("tmMission", {0, 1.8f, 0}));
    EXPECT_TRUE(At("pfEnemy", {0, 1, 0}));
    for (const char* hidden : {"pfReStart", "pfNext", "pfGameOver", "pfYouWin", "pfWinner"}) {
        EXPECT_FALSE(InView(hidden)) << hidden << " should stay out of view";
    }
    EXPECT_EQ(Prefs::GetInt(StoredKeys::Checkpoint), 0);
    EXPECT_EQ(Prefs::GetInt(StoredKeys::ContinueNumber(1)), 1);
}

// Planet 5's friends wait in cages, planet 1's fly free.
TEST_F(LevelStartTest, TheMissionCardTellsToShootTheCagesOnPlanetsWithCagedFriends) {
    struct Case {
        zk::DeviceLanguage language;
        const char* hint;
        const char* font;
    };
    const Case cases[] = {
        {zk::DeviceLanguage::English, "Shoot the cages to free your friends,\nthen hold your fire!",
         "NotoSans-RegularSDF"},
        {zk::DeviceLanguage::Japanese, "カゴを撃って仲間を助けよう。\nそのあとは撃つのをやめよう！",
         "NotoSansCJKjp-RegularSDF"},
    };
    // The font is checked along with the text because the Japanese line needs a font that holds
    // its characters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font);
        GameLanguage::SelectedLanguage(c.language);
        OpenLevel(5);
        EXPECT_TRUE(At("tmCagesHint", {0, -0.35f, 0}));
        EXPECT_EQ(TextOf("tmCagesHint"), c.hint);
        EXPECT_EQ(Object("tmCagesHint").GetComponent<zk::TextMesh>()->font, c.font);
    }
    // The language is still Japanese from the last case, which does not matter here because only
    // visibility is read.
    OpenLevel(1);
    EXPECT_FALSE(InView("tmCagesHint")) << "planet 1 has no cages";
    // Planet 5 does have cages, so a hidden hint here can only come from the game over state.
    OpenLevel(5, "GAMEOVER", 2);
    EXPECT_FALSE(InView("tmCagesHint")) << "only the mission card shows it";
}

TEST_F(LevelStartTest, WithoutLivesNoPlayControlIsShown) {
    OpenLevel(1, "", 0, 0);
    EXPECT_FALSE(InView("pfStart"));
    EXPECT_TRUE(InView("pfHome"));

    OpenLevel(4, "GAMEOVER", 2, 0);
    EXPECT_FALSE(InView("pfReStart"));

    OpenLevel(4, "COMPLETED", 21, 0);
    EXPECT_FALSE(InView("pfNext"));
    EXPECT_FALSE(InView("pfReStart"));
}

TEST_F(LevelStartTest, AGameOverShowsTheScoreAndOffersARestartOnce) {
    OpenLevel(2, "GAMEOVER", 7);
    EXPECT_EQ(TextOf("tmGameScore"), "7 / 18");
    EXPECT_TRUE(At("pfGameOver", {0, 1, 0}));
    EXPECT_TRUE(At("pfReStart", {0, -5, 0}));
    EXPECT_FALSE(InView("pfStart"));
    EXPECT_EQ(Prefs::GetString(StoredKeys::GameState), "") << "the outcome is consumed";

    // Open is called directly because OpenLevel would write the outcome again. The stored state is
    // now empty, so the text changes from "7 / 18" to "x 18".
    Open("Level");
    Step();
    EXPECT_EQ(TextOf("tmGameScore"), "x 18") << "a reload opens as a fresh start";
}

TEST_F(LevelStartTest, TheGameOverFaceNamesTheCauseAndShowsAShotFriendBursting) {
    const struct {
        const char* cause;
        const char* text;
        bool friendShown;
    } cases[] = {{"TIME", "Time ran out", false}, {"FRIEND", "A friend was hit", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        // The cause is set anew for each case, since opening the screen clears it.
        Prefs::SetString(StoredKeys::GameOverCause, c.cause);
        OpenLevel(2, "GAMEOVER", 7);
        EXPECT_EQ(TextOf("tmLossCause"), c.text);
        EXPECT_TRUE(InView("tmLossCause"));
        EXPECT_EQ(InView("pfLossFriend"), c.friendShown);
        EXPECT_EQ(Prefs::GetString(StoredKeys::GameOverCause), "") << "the cause is consumed";
    }
    // A cause is stored although the level was completed, to show that the outcome decides whether
    // it appears.
    Prefs::SetString(StoredKeys::GameOverCause, "FRIEND");
    OpenLevel(2, "COMPLETED", 18);
    EXPECT_FALSE(InView("tmLossCause"));
    EXPECT_FALSE(InView("pfLossFriend"));
}

TEST_F(LevelStartTest, ACompletedLevelShowsYouWinForASecondThenTheWinner) {
    // With music switched on, the muting expected below cannot come from the music setting.
    Prefs::SetInt(StoredKeys::Music, 1);
    OpenLevel(3, "COMPLETED", 16);
    const auto sources = Object("LevelStart").GetComponents<zk::AudioSource>();
    EXPECT_EQ(sources.size(), 2u);
    for (const zk::AudioSource* source : sources) {
        EXPECT_TRUE(source->mute()) << source->clip();
    }
    EXPECT_EQ(TextOf("tmGameScore"), "16 / 16");
    EXPECT_TRUE(Object("pfYouWin").activeSelf());
    EXPECT_FALSE(Object("pfWinner").activeSelf());
    EXPECT_TRUE(At("pfNext", {1.6f, -5, 0}));
    EXPECT_TRUE(At("pfReStart", {0, -5, 0}));
    // The two waits add up to 1.1 s and so stand on either side of the one second. Stopping at 0.9
    // s leaves a margin for the step OpenLevel has already run.
    Wait(0.9f);
    EXPECT_TRUE(Object("pfYouWin").activeSelf()) << "still within the first second";
    Wait(0.2f);
    EXPECT_FALSE(Object("pfYouWin").activeSelf());
    EXPECT_TRUE(Object("pfWinner").activeSelf());
    EXPECT_TRUE(At("pfWinner", {0, 1, 0}));
}

TEST_F(LevelStartTest, OnlyTheGameOverFacePlaysASoundOfItsOwn) {
    Prefs::SetInt(StoredKeys::Music, 1);
    const struct {
        const char* state;
        bool firstPlays;
        bool secondPlays;
    } cases[] = {{"", false, false}, {"GAMEOVER", false, true}, {"COMPLETED", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("state \"") + c.state + "\"");
        OpenLevel(2, c.state, 7);
        const auto sources = Object("LevelStart").GetComponents<zk::AudioSource>();
        // The sources are indexed below, so a wrong count has to end the test here.
        ASSERT_EQ(sources.size(), 2u);
        EXPECT_EQ(sources[0]->isPlaying(), c.firstPlays) << sources[0]->clip();
        EXPECT_EQ(sources[1]->isPlaying(), c.secondPlays) << sources[1]->clip();
    }
}

TEST_F(LevelStartTest, TheScreensOwnSoundsFollowTheMusicSettingNotTheSoundOne) {
    const struct {
        int music;
        bool ownMuted;
        bool musicMuted;
    } cases[] = {{1, false, false}, {0, true, true}};
    // The screen is opened once ahead of the loop, because each round asks for TaggedSource before
    // its own OpenLevel.
    OpenLevel(2);
    for (const auto& c : cases) {
        Prefs::SetInt(StoredKeys::Music, c.music);
        // Muting the music first makes the first case meaningful: with music at 1 the source is
        // expected unmuted, so opening the screen must have unmuted it. With music at 0 it stays
        // muted.
        GameMusicPlayer::TaggedSource().setMute(true);
        OpenLevel(2);
        const auto* own = Object("LevelStart").GetComponent<zk::AudioSource>();
        EXPECT_TRUE(own->ignoreListenerPause() && own->ignoreListenerVolume());
        EXPECT_EQ(own->mute(), c.ownMuted) << "music " << c.music;
        EXPECT_EQ(GameMusicPlayer::TaggedSource().mute(), c.musicMuted) << "music " << c.music;
    }
}

TEST_F(LevelStartTest, TheLastPlanetHasNoNextAndTheExtraLevelLeadsToPlanetOne) {
    OpenLevel(12, "COMPLETED", 15);
    EXPECT_FALSE(InView("pfNext"));
    EXPECT_TRUE(InView("pfReStart"));

    // Adding one to -1 would give 0, the number that pfHome stores, so the step from the extra
    // level has to skip to 1.
    OpenLevel(-1, "COMPLETED", 7);
    EXPECT_EQ(TextOf("pfLevelNumber"), "Planet -1");
    ASSERT_TRUE(InView("pfNext"));
    Tap("pfNext");
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LevelNumber), 1);
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LevelPlayed), -1);
    EXPECT_EQ(Scene(), "Loading");
}

TEST_F(LevelStartTest, EachControlStoresItsChoiceAndLeavesThroughTheLoadingScreen) {
    // Start and restart clear the score of the level, while home and next keep it. Start and next
    // record planet 5 as played, while restart and home leave the earlier value.
    const struct {
        const char* state;
        const char* control;
        int levelNumber;
        int levelPlayed;
        int score;
    } cases[] = {
        {"", "pfStart", 5, 5, 0},
        {"GAMEOVER", "pfReStart", 5, 2, 0},
        {"", "pfHome", 0, 2, 9},
        {"COMPLETED", "pfNext", 6, 5, 9},
    };
    for (const auto& c : cases) {
        // The planted 2 differs from the opened level 5, so a control that leaves LevelPlayed
        // alone can be told from one that writes it.
        Prefs::SetInt(StoredKeys::LevelPlayed, 2);
        OpenLevel(5, c.state, 9);
        Tap(c.control);
        EXPECT_EQ(Scene(), "Loading") << c.control;
        EXPECT_EQ(Prefs::GetInt(StoredKeys::LevelNumber), c.levelNumber) << c.control;
        EXPECT_EQ(Prefs::GetInt(StoredKeys::LevelPlayed), c.levelPlayed) << c.control;
        // The score is read under level 5 in every case, even after pfNext has moved the level
        // number to 6.
        EXPECT_EQ(Prefs::GetInt(StoredKeys::GameScore(5)), c.score) << c.control;
    }
}

TEST_F(LevelStartTest, OtherLevelNumbersBorrowPlanetElevensPicture) {
    const struct {
        int level;
        const char* sprite;
    } cases[] = {
        {3, "Item/Planet03"}, {12, "Item/Planet12"}, {0, "Item/Planet11"}, {-1, "Item/Planet11"}};
    for (const auto& c : cases) {
        OpenLevel(c.level);
        EXPECT_EQ(Object("pfLevelPlanet").GetComponent<zk::SpriteRenderer>()->sprite, c.sprite)
            << "level " << c.level;
    }
}

// An unattended run goes on to the next planet, and after the last one plays it again.
TEST_F(LevelStartTest, TheAutoplayerTapsNextOrElseRestart) {
    Autoplayer player;
    OpenLevel(4, "COMPLETED", 16);
    // The autoplayer acts first and the scene step follows, so the result of its tap is in place
    // when the checks run.
    player.Step();
    Step();
    EXPECT_EQ(Scene(), "Loading");
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LevelNumber), 5);

    // Planet 12 offers no pfNext, which leaves pfReStart to tap. OpenLevel has already stored 12,
    // so it is the change to "Loading" that shows a control was tapped, and the unchanged number
    // shows it was the restart.
    OpenLevel(12, "COMPLETED", 15);
    player.Step();
    Step();
    EXPECT_EQ(Scene(), "Loading");
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LevelNumber), 12);
}

}  // namespace
