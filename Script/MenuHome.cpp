/*
 * Runs the home screen from Update, which has two states. While the language menu is closed, the
 * title and the button row are laid out again each frame; once it is opened, its board is laid out
 * a single time and Update then waits for the close flag, which loads the loading scene. Touches
 * are read last in the frame, and those on the settings and the language menu only write stored
 * values or flags that the next Update acts on. Awake switches the planet list off and Start fills
 * in the audio defaults before this cycle begins.
 */
#include "Script/MenuHome.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Text.h"
#include "Engine/Services/Device.h"
#include "Engine/Services/GameService.h"
#include "Engine/Services/Services.h"
#include "Engine/Store/Prefs.h"
#include "Script/GameMusicPlayer.h"
#include "Script/HelperGeneral.h"
#include "Script/LeaderboardBoard.h"
#include "Script/MenuTouch.h"
#include "Script/RequiredComponent.h"
#include "Script/SceneNames.h"
#include "Script/ScreenView.h"
#include "Script/StoredKeys.h"
#include "TranslationImporter/GameLanguage.h"

ZK_REGISTER_COMPONENT(MenuHome);

namespace {

// Pairs a button's object name with the language it selects. The touch test and the highlighting
// both look names up here, so an entry has to equal the name of the object itself, which is not
// the name of the member that refers to it.
struct LanguageButton {
    std::string_view name;
    zk::DeviceLanguage language;
};

constexpr std::array<LanguageButton, 12> kLanguageButtons{{
    {"pflEnglish", zk::DeviceLanguage::English},
    {"pflChinese1", zk::DeviceLanguage::ChineseSimplified},
    {"pflJapanese", zk::DeviceLanguage::Japanese},
    {"pflChinese2", zk::DeviceLanguage::ChineseTraditional},
    {"pflKorean", zk::DeviceLanguage::Korean},
    {"pflGerman", zk::DeviceLanguage::German},
    {"pflSpanish", zk::DeviceLanguage::Spanish},
    {"pflFrench", zk::DeviceLanguage::French},
    {"pflItalian", zk::DeviceLanguage::Italian},
    {"pflDutch", zk::DeviceLanguage::Dutch},
    {"pflPortugese", zk::DeviceLanguage::Portuguese},
    {"pflRussian", zk::DeviceLanguage::Russian},
}};

// Hidden things are switched off, so what a screen shows it switches on where it places it.
void Show(const zk::ObjectRef& object, zk::Vec3 position) {
    object->transform().setPosition(position);
    object->SetActive(true);
}

void Hide(const zk::ObjectRef& object) { HelperGeneral::Instance().posHide(*object); }

constexpr const char* kLanguageSprite = "Ui/ButtonWide";
constexpr const char* kSelectedLanguageSprite = "Ui/ButtonWideSelected";

}  // namespace

void MenuHome::VisitFields(zk::FieldVisitor& v) {
    v.Field("gaCanvas", gaCanvas);
    v.Field("gaEvent", gaEvent);
    v.Field("pfTitle", pfTitle);
    v.Field("pfRating", pfRating);
    v.Field("pfMusicOn", pfMusicOn);
    v.Field("pfMusicOff", pfMusicOff);
    v.Field("pfSoundOn", pfSoundOn);
    v.Field("pfSoundOff", pfSoundOff);
    v.Field("pfLanguage", pfLanguage);
    v.Field("pfBoard", pfBoard);
    v.Field("pfClose", pfClose);
    v.Field("pfRateUs", pfRateUs);
    v.Field("tmRateUs", tmRateUs);
    v.Field("tmLanguageSelected", tmLanguageSelected);
    v.Field("pfEnglish", pfEnglish);
    v.Field("pfChinese1", pfChinese1);
    v.Field("pfJapanese", pfJapanese);
    v.Field("pfKorean", pfKorean);
    v.Field("pfFrench", pfFrench);
    v.Field("pfGerman", pfGerman);
    v.Field("pfItalian", pfItalian);
    v.Field("pfPortugese", pfPortugese);
    v.Field("pfRussian", pfRussian);
    v.Field("pfSpanish", pfSpanish);
    v.Field("pfChinese2", pfChinese2);
    v.Field("pfDutch", pfDutch);
    v.Field("tmVersion", tmVersion);
    v.Field("pfLeaderboard", pfLeaderboard);
    v.Field("androidVersion", androidVersion);
    v.Field("urlRateApp", urlRateApp);
}

// The music follows the music setting alone: the sound-effects setting pauses and silences the
// listener, which the music ignores.
void MenuHome::Awake() {
    // The list stays off until the first Update finds the language menu closed and switches it on.
    showPlanetList(false);
    zk::AudioSource& music = GameMusicPlayer::TaggedSource();
    music.setIgnoreListenerPause(true);
    music.setIgnoreListenerVolume(true);
}

void MenuHome::Start() {
    // The defaults are written once: the flag is 1 from then on, so a setting the player has
    // turned to 0 survives the next start.
    if (zk::Prefs::GetInt(StoredKeys::InitialAudio) == 0) {
        zk::Prefs::SetInt(StoredKeys::Music, 1);
        zk::Prefs::SetInt(StoredKeys::Sound, 1);
        zk::Prefs::SetInt(StoredKeys::InitialAudio, 1);
    }
    signIn();
    zk::SetText(*tmVersion, androidVersion);
    // Update does not read this again, so the inherited pause and quit handling works with the
    // count as it stood here.
    lifeNumber = zk::Prefs::GetInt(StoredKeys::LifeNumber);
}

void MenuHome::Update() {
    GameMusicPlayer::TaggedSource().setMute(zk::Prefs::GetInt(StoredKeys::Music) != 1);
    if (languageMenuOpened) {
        // "LevelNumber" is 0 since the menu opened, so the loading screen reloads this scene,
        // where every text is made afresh in the new language.
        if (closeLanguageMenu) zk::SceneManager::LoadScene(std::string(SceneNames::Loading));
        // The guard keeps the layout to one frame; languageMenu raises menuOpened itself.
        if (!menuOpened) languageMenu();
        // Escape leaves the menu as its close control does.
        if (zk::Keyboard::GetKeyDown(zk::Keyboard::Key::Escape)) closeLanguageMenu = true;
    } else {
        showPlanetList(true);
        setupMenu();
    }
    checkButtonTouch();
}

void MenuHome::setupMenu() {
    const ScreenView view = ScreenView::Main();
    const zk::Vec3 centre = view.centre;
    const float z = centre.z;
    // Measured up from the bottom edge of a view centred on y = 0: a half height of 5 gives 0.5 -
    // 4.8 = -4.3, which is 0.7 above the edge at -5.
    const float row = 0.5f - (view.halfHeight - 0.2f);

    Show(pfTitle, {0.0f, 5.0f, 0.0f});
    // The four buttons stand 1.2 apart around the centre: rating at -1.8, language at -0.6, sound
    // at 0.6 and music at 1.8.
    Show(pfLanguage, {centre.x - 0.6f, row, z});
    Show(pfRating, {centre.x - 0.6f - 1.2f, row, z});
    placeMusicButton(centre.x + 0.6f + 1.2f, row, z);
    placeSoundButton(centre.x + 0.6f, row, z);
}

// Two objects share one place, and the one for the current setting is shown. The other must be
// hidden in the same call, or both would stay up after a change.
void MenuHome::placeMusicButton(float x, float row, float z) {
    const bool on = zk::Prefs::GetInt(StoredKeys::Music) != 0;
    Show(on ? pfMusicOn : pfMusicOff, {x, row, z});
    Hide(on ? pfMusicOff : pfMusicOn);
}

void MenuHome::placeSoundButton(float x, float row, float z) {
    const bool on = zk::Prefs::GetInt(StoredKeys::Sound) != 0;
    Show(on ? pfSoundOn : pfSoundOff, {x, row, z});
    Hide(on ? pfSoundOff : pfSoundOn);
    // The listener is set along with the picture, so a changed sound setting takes effect when the
    // row is next laid out, which does not happen while the language menu is open.
    zk::AudioListener::setPause(!on);
    zk::AudioListener::setVolume(on ? 1.0f : 0.0f);
}

void MenuHome::languageMenu() {
    showPlanetList(false);
    zk::Prefs::SetInt(StoredKeys::LevelNumber, 0);
    Show(pfBoard, {0.0f, -1.0f, 0.0f});
    // Inside the right end of the board's header band, beside the heading.
    Show(pfClose, {3.0f, 3.1f, 0.0f});
    if (menuName == kLanguageMenu) {
        Show(tmLanguageSelected, {0.0f, 3.1f, 0.0f});
        placeLanguageButtons();
    }
    menuOpened = true;
}

void MenuHome::placeLanguageButtons() {
    // Two columns of six rows, 1.4 apart, run from y = 2.0 down to 2.0 - 5 * 1.4 = -5.0.
    constexpr float kLeft = -1.5f;
    constexpr float kRight = 1.5f;
    Show(pfEnglish, {kLeft, 2.0f, 0.0f});
    Show(pfChinese1, {kRight, 2.0f, 0.0f});
    Show(pfJapanese, {kLeft, 0.6f, 0.0f});
    Show(pfChinese2, {kRight, 0.6f, 0.0f});
    Show(pfKorean, {kLeft, -0.8f, 0.0f});
    Show(pfGerman, {kRight, -0.8f, 0.0f});
    Show(pfSpanish, {kLeft, -2.2f, 0.0f});
    Show(pfFrench, {kRight, -2.2f, 0.0f});
    Show(pfItalian, {kLeft, -3.6f, 0.0f});
    Show(pfDutch, {kRight, -3.6f, 0.0f});
    Show(pfPortugese, {kLeft, -5.0f, 0.0f});
    Show(pfRussian, {kRight, -5.0f, 0.0f});
    markSelectedLanguage();
}

void MenuHome::markSelectedLanguage() {
    // Read once as the menu is laid out. Choosing another language closes the menu and reloads, so
    // the marks need no update while it is up.
    const zk::DeviceLanguage selected = GameLanguage::SelectedLanguage();
    for (const zk::ObjectRef* button :
         {&pfEnglish, &pfChinese1, &pfJapanese, &pfChinese2, &pfKorean, &pfGerman, &pfSpanish,
          &pfFrench, &pfItalian, &pfDutch, &pfPortugese, &pfRussian}) {
        const auto entry =
            std::find_if(kLanguageButtons.begin(), kLanguageButtons.end(),
                         [&](const LanguageButton& b) { return b.name == (*button)->name(); });
        // The end test comes first because a name missing from the table has no entry to read;
        // such a button gets the plain picture.
        const bool inUse = entry != kLanguageButtons.end() && entry->language == selected;
        RequiredComponent<zk::SpriteRenderer>(**button).sprite =
            inUse ? kSelectedLanguageSprite : kLanguageSprite;
    }
}

// The leaderboard board covers the screen: a touch on it never reaches the controls below.
void MenuHome::checkButtonTouch() {
    if (pfLeaderboard->IsOpen()) return;
    const zk::GameObject* control = MenuTouch::TouchedControl();
    if (!control) return;
    const std::string& name = control->name();
    // The name is that of the picture on show, so touching the "on" picture stores 0 and touching
    // the "off" one stores 1.
    if (name == "pfMusicOn") zk::Prefs::SetInt(StoredKeys::Music, 0);
    if (name == "pfMusicOff") zk::Prefs::SetInt(StoredKeys::Music, 1);
    if (name == "pfSoundOn") zk::Prefs::SetInt(StoredKeys::Sound, 0);
    if (name == "pfSoundOff") zk::Prefs::SetInt(StoredKeys::Sound, 1);
    if (name == "pfLanguage") {
        // Both members are needed: the flag changes the branch Update takes, and the name makes
        // languageMenu add the heading and the language buttons to the board.
        languageMenuOpened = true;
        menuName = kLanguageMenu;
    }
    if (name == "pfRating") showLeaderboards();
    if (name == "pfRateUs" || name == "tmRateUs") {
        closeLanguageMenu = true;
        zk::Device::OpenUrl(urlRateApp);
    }
    if (name == "pfClose") closeLanguageMenu = true;
    for (const LanguageButton& button : kLanguageButtons) {
        if (name != button.name) continue;
        // Stored before the close flag leads to the reload, so the new scene starts with this
        // language.
        GameLanguage::SelectedLanguage(button.language);
        closeLanguageMenu = true;
    }
}

void MenuHome::signIn() {
    // The callback captures nothing and only logs, so it does not depend on this component still
    // existing when the answer comes.
    zk::Services::gameService().Authenticate([](bool success) {
        zk::Log::Info(success ? "Android Authentication successful"
                              : "Android Authentication failed");
    });
}

// A signed-out player is told so on the board itself rather than left with nothing.
void MenuHome::showLeaderboards() {
    if (!zk::Services::gameService().IsSignedIn()) zk::Log::Info("Android auth failed");
    pfLeaderboard->Open();
}

void MenuHome::showPlanetList(bool shown) {
    gaCanvas->SetActive(shown);
    gaEvent->SetActive(shown);
}
