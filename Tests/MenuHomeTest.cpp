/*
 * Drives the home screen by taps and keys and checks what it stores, shows and plays. A test
 * prepares the prefs or the language, opens the scene, acts on a control by its object path, and
 * steps frames before reading the outcome. Choosing a language, closing the menu and rating the
 * game all leave through the loading screen, which FollowReload steps through. The prefs outlast
 * that reload, while the scene's objects are made anew and have to be looked up again.
 */
#include <gtest/gtest.h>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Services/Device.h"
#include "Engine/Store/Prefs.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRect.h"
#include "Script/GameMusicPlayer.h"
#include "Script/StoredKeys.h"
#include "Tests/FrontEndScenario.h"
#include "TranslationImporter/GameLanguage.h"

namespace {

using zk::LogLevel;
using zk::Prefs;

class MenuHomeTest : public FrontEndScenario {
protected:
    // Opening loads the scene, and the step gives it a first frame before anything is read or
    // tapped.
    void OpenHome() {
        Open("Scene0");
        Step();
    }
    // Leaves through the loading screen and comes back to the freshly loaded home scene.
    void FollowReload() {
        Step();
        ASSERT_EQ(Scene(), "Loading");
        Wait(0.2f);
        ASSERT_EQ(Scene(), "Scene0");
        Step();
    }
    // Finds the source at every call, so no test holds a reference across a scene change.
    static zk::AudioSource& Music() { return GameMusicPlayer::TaggedSource(); }
};

TEST_F(MenuHomeTest, TheFirstRunSeedsSoundMusicAndLivesOnceOnly) {
    // Starts at the loading screen with no prefs written, as a first run would, and lets it move
    // on to the home scene by itself.
    Open("Loading");
    Wait(0.2f);
    ASSERT_EQ(Scene(), "Scene0");
    Step();
    for (auto key : {StoredKeys::Music, StoredKeys::Sound, StoredKeys::InitialAudio,
                     StoredKeys::InitialLife}) {
        EXPECT_EQ(Prefs::GetInt(key), 1) << key;
    }
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LifeNumber), 5);

    // The settings go to zero while the two Initial keys keep their 1. A start that seeded
    // whenever a value was zero would bring the old settings back and fail here.
    Prefs::SetInt(StoredKeys::Music, 0);
    Prefs::SetInt(StoredKeys::Sound, 0);
    Prefs::SetInt(StoredKeys::LifeNumber, 0);
    OpenHome();
    EXPECT_EQ(Prefs::GetInt(StoredKeys::Music), 0) << "later runs keep the settings";
    EXPECT_EQ(Prefs::GetInt(StoredKeys::Sound), 0);
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LifeNumber), 0) << "even no lives are kept";
}

TEST_F(MenuHomeTest, TheMusicButtonTogglesOncePerTouch) {
    OpenHome();
    // Noted before the press, because the button leaves the view once it has been switched off.
    const zk::Vec3 place = PositionOf("pfMusicOn");
    Press("pfMusicOn");
    Step(3);
    EXPECT_EQ(Prefs::GetInt(StoredKeys::Music), 0) << "a held finger acts once";
    Release();
    // The music is muted through its source, which is a different switch from the listener that
    // the sound button works.
    EXPECT_TRUE(Music().mute());
    EXPECT_EQ(PositionOf("pfMusicOff").x, place.x) << "the off look takes the button's place";
    EXPECT_FALSE(InView("pfMusicOn"));

    // The second tap goes to the other object: on and off are two buttons that swap places.
    Tap("pfMusicOff");
    Step();
    EXPECT_EQ(Prefs::GetInt(StoredKeys::Music), 1);
    EXPECT_FALSE(Music().mute());
}

TEST_F(MenuHomeTest, SoundOffSilencesTheListenerWhileTheMusicPlaysOn) {
    OpenHome();
    Tap("pfSoundOn");
    Step();
    EXPECT_EQ(Prefs::GetInt(StoredKeys::Sound), 0);
    // Switching the sound off both pauses the listener and sets its volume to zero, and switching
    // it on has to undo both.
    EXPECT_TRUE(zk::AudioListener::pause());
    EXPECT_EQ(zk::AudioListener::volume(), 0.0f);
    EXPECT_TRUE(Music().isPlaying()) << "the music ignores the listener's pause";
    EXPECT_FALSE(Music().mute());

    Tap("pfSoundOff");
    Step();
    EXPECT_FALSE(zk::AudioListener::pause());
    EXPECT_EQ(zk::AudioListener::volume(), 1.0f);
}

// A planet's button opens the level screen in the frame it is pressed: its click goes on there.
TEST_F(MenuHomeTest, PressedControlsClickOnceAndTheClickOutlivesTheSceneItOpens) {
    // Counts the click objects still sounding. An object already marked for destruction is left
    // out, as it can remain in the live list, and the source is tested for null before its clip is
    // read.
    const auto clicks = [] {
        int n = 0;
        for (const zk::GameObject* object : zk::World::Current().liveObjects()) {
            const auto* source = object->GetComponent<zk::AudioSource>();
            // The whole condition is a bool, so each object adds one or nothing.
            n += object->name() == "Button click" && !object->pendingDestroy() && source &&
                 source->clip() == "Sounds/Click" && source->isPlaying();
        }
        return n;
    };
    OpenHome();
    Press("pfSoundOn");
    Step(2);
    EXPECT_EQ(clicks(), 1) << "a held finger clicks once";
    Release();
    // Long enough for the first click to end, so the count of one after the planet tap can come
    // from that tap alone.
    Wait(0.2f);
    EXPECT_EQ(clicks(), 0) << "the click is over";
    Tap("Canvas/PlanetList/Content/Planet03");
    ASSERT_EQ(Scene(), "Level");
    // The home scene is gone by now, so the click must not belong to the objects that are unloaded
    // with it.
    EXPECT_EQ(clicks(), 1);
}

// The first tap's release, held over a frame, comes with the second tap.
TEST_F(MenuHomeTest, QuickTapsOnTwoControlsInConsecutiveFramesBothAct) {
    OpenHome();
    QuickTap("pfSoundOn");
    // No step stands between the two taps, so the second arrives while the first one's release is
    // still held over.
    QuickTap("pfMusicOn");
    Step(2);
    EXPECT_EQ(Prefs::GetInt(StoredKeys::Sound), 0);
    EXPECT_EQ(Prefs::GetInt(StoredKeys::Music), 0);
}

TEST_F(MenuHomeTest, ALanguageChosenInTheMenuIsStoredAndShownAfterTheReload) {
    // A level other than 0 is stored first, so that the reset made by opening the menu can be
    // seen.
    Prefs::SetInt(StoredKeys::LevelNumber, 4);
    OpenHome();
    EXPECT_EQ(TextOf("Canvas/PlanetList/Content/Planet01/Caption"), "Planet 1");
    Tap("pfLanguage");
    EXPECT_FALSE(Object("Canvas").activeSelf()) << "the planet list hides";
    EXPECT_EQ(Prefs::GetInt(StoredKeys::LevelNumber), 0);
    EXPECT_EQ(PositionOf("pflFrench").y, -2.2f);
    EXPECT_TRUE(InView("pfBoard"));

    Tap("pflFrench");
    // The captions are read after the reload, since it is the freshly loaded scene that shows them
    // in French.
    FollowReload();
    EXPECT_EQ(Prefs::GetString(StoredKeys::LocalizerDefLang), "French");
    EXPECT_EQ(TextOf("Canvas/PlanetList/Content/Planet01/Caption"), "Planète 1");
    // Planet 11 is checked as well as Planet 1, to cover a caption whose number has two digits.
    EXPECT_EQ(TextOf("Canvas/PlanetList/Content/Planet11/Caption"), "Planète 11");
    EXPECT_FALSE(InView("pfBoard")) << "the menu opens again only on request";
    EXPECT_TRUE(Object("Canvas").activeSelf());
}

TEST_F(MenuHomeTest, ClosingTheLanguageMenuChangesNothingButReloads) {
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "pfClose");
        OpenHome();
        // The same key is tried first with the menu shut. It must not start a reload, or the tap
        // on the language button below would meet another scene.
        zk::Keyboard::KeyDown(zk::Keyboard::Key::Escape);
        Step();
        EXPECT_EQ(Scene(), "Scene0") << "Escape with no menu open changes nothing";
        Tap("pfLanguage");
        if (byEscape) {
            zk::Keyboard::KeyDown(zk::Keyboard::Key::Escape);
            Step();
        } else {
            Tap("pfClose");
        }
        FollowReload();
        // No language is chosen anywhere in this test, so the stored one has to be the default.
        EXPECT_EQ(Prefs::GetString(StoredKeys::LocalizerDefLang), "English");
    }
}

TEST_F(MenuHomeTest, RatingTheGameOpensItsPageAndLeavesTheMenu) {
    // The system command named true does nothing and succeeds, so the test opens no browser and
    // the log still records the start. It has to be set before the tap.
    zk::Device::SetOpener("true");
    OpenHome();
    Tap("pfLanguage");
    Tap("pfBoard/tmRateUs");
    EXPECT_TRUE(
        log.contains(LogLevel::Info, "open url: started true for https://zelvik.example.org/rate"));
    // Opening the page also closes the menu, by the same way through the loading screen as its
    // close button.
    FollowReload();
}

TEST_F(MenuHomeTest, TheLeaderboardsShowOnlyForASignedInPlayer) {
    OpenHome();
    // A frame more than OpenHome gives, for the sign-in to have answered and been logged.
    Step();
    EXPECT_EQ(log.count(LogLevel::Info, "Android Authentication successful"), 1);
    Tap("pfRating");
    EXPECT_TRUE(gameService->IsLeaderboardUIShown());
}

TEST_F(MenuHomeTest, WithoutSignInTheServiceDisplayStaysShutAndItIsLogged) {
    // Has to come before the scene opens, because the sign-in is tried as the home screen starts.
    PlaySignedOut();
    OpenHome();
    Step();
    EXPECT_EQ(log.count(LogLevel::Info, "Android Authentication failed"), 1);
    Tap("pfRating");
    EXPECT_FALSE(gameService->IsLeaderboardUIShown());
    // A different message from the one at the start: this one comes from the tap, which is refused
    // and logged instead of opening the display.
    EXPECT_EQ(log.count(LogLevel::Info, "Android auth failed"), 1);
}

TEST_F(MenuHomeTest, TheLanguageMenuMarksTheLanguageInUseAndClosesFromInsideItsPanel) {
    // Selected before the scene opens, so the menu finds it as the language in use and not as a
    // choice made by tapping.
    GameLanguage::SelectedLanguage(zk::DeviceLanguage::Korean);
    OpenHome();
    Tap("pfLanguage");
    Step();
    // One button in use and two that are not, so marking every button or none would fail.
    for (const char* button : {"pflEnglish", "pflKorean", "pflRussian"}) {
        const bool inUse = std::string(button) == "pflKorean";
        EXPECT_EQ(Object(button).GetComponent<zk::SpriteRenderer>()->sprite,
                  inUse ? "Ui/ButtonWideSelected" : "Ui/ButtonWide")
            << button;
    }

    const auto& panel = *Object("pfBoard/Picture").GetComponent<zk::SpriteRenderer>();
    const auto& close = *Object("pfClose").GetComponent<zk::SpriteRenderer>();
    const zk::Vec3 p = PositionOf("pfBoard/Picture");
    const zk::Vec3 c = PositionOf("pfClose");
    // Positions are taken as centres, so an edge is the centre plus half the size. Touching the
    // panel's edge is allowed, reaching past it is not.
    EXPECT_LE(c.x + close.size.x / 2, p.x + panel.size.x / 2) << "the close control's right edge";
    EXPECT_LE(c.y + close.size.y / 2, p.y + panel.size.y / 2) << "the close control's top edge";
    Tap("pfClose");
    FollowReload();
}

TEST_F(MenuHomeTest, TheScrollBarFollowsThePlanetList) {
    OpenHome();
    auto& list = *Object("Canvas/PlanetList").GetComponent<zk::ScrollRect>();
    // Finds the thumb again at each use, so the checks read the rectangle as the last step left
    // it.
    const auto thumb = [] { return Object("Canvas/ScrollTrack/Thumb").GetComponent<zk::UIRect>(); };
    const float track =
        Object("Canvas/ScrollTrack").GetComponent<zk::UIRect>()->designRect().height;
    // The share of the content that fits the list's window, which is also the share of the track
    // the thumb should fill.
    const float shown =
        Object("Canvas/PlanetList").GetComponent<zk::UIRect>()->designRect().height /
        list.content->designRect().height;
    for (const float position : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(position);
        list.setNormalizedPosition(position);
        Step();
        EXPECT_NEAR(thumb()->designRect().height, track * shown, 0.5f);
        // The thumb travels over the part of the track it does not cover. With a track of 400 and
        // a quarter shown, the thumb is 100 high and sits at 150 for position 0.5; it reaches 0
        // and 300 at the two ends.
        EXPECT_NEAR(thumb()->anchoredPosition.y, (track - track * shown) * position, 0.5f);
    }
}

TEST_F(MenuHomeTest, TheHomeAndLoadingScreensShowTheTitleInTheLanguageInUse) {
    GameLanguage::SelectedLanguage(zk::DeviceLanguage::Japanese);
    for (const char* scene : {"Scene0", "Loading"}) {
        SCOPED_TRACE(scene);
        // Stored again for each scene, so that neither opening depends on a level number left by
        // the one before.
        Prefs::SetInt(StoredKeys::LevelNumber, 0);
        Open(scene);
        Step();
        EXPECT_EQ(TextOf("tmTitle"), "ゼルヴィク");
        EXPECT_TRUE(InView("tmTitle"));
    }
}

}  // namespace
