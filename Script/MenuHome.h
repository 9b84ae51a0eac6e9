#pragma once

#include <string>

#include "Engine/Core/ComponentRef.h"
#include "Engine/Core/ObjectRef.h"
#include "Script/LivesScreen.h"

class LeaderboardBoard;

// The home screen: the title, the planet list on its canvas, and a row of buttons along the
// bottom edge for the leaderboards, the language menu, sound effects and music. It owns the
// stored music and sound settings and applies them every frame, and signs the player in to the
// game service each time it starts.
//
// Its buttons are world objects on the "CameraMenu" layer, recognised by object name.
class MenuHome : public LivesScreen {
    ZK_COMPONENT(MenuHome)
public:
    zk::ObjectRef gaCanvas;
    zk::ObjectRef gaEvent;
    zk::ObjectRef pfTitle;
    zk::ObjectRef pfRating;
    zk::ObjectRef pfMusicOn;
    zk::ObjectRef pfMusicOff;
    zk::ObjectRef pfSoundOn;
    zk::ObjectRef pfSoundOff;
    zk::ObjectRef pfLanguage;
    zk::ObjectRef pfBoard;
    zk::ObjectRef pfClose;
    zk::ObjectRef pfRateUs;
    zk::ObjectRef tmRateUs;
    zk::ObjectRef tmLanguageSelected;
    zk::ObjectRef pfEnglish;
    zk::ObjectRef pfChinese1;
    zk::ObjectRef pfJapanese;
    zk::ObjectRef pfKorean;
    zk::ObjectRef pfFrench;
    zk::ObjectRef pfGerman;
    zk::ObjectRef pfItalian;
    zk::ObjectRef pfPortugese;
    zk::ObjectRef pfRussian;
    zk::ObjectRef pfSpanish;
    zk::ObjectRef pfChinese2;
    zk::ObjectRef pfDutch;
    zk::ObjectRef tmVersion;
    zk::ComponentRef<LeaderboardBoard> pfLeaderboard;
    std::string androidVersion;
    // Opened by the rate-the-game button; only http and https addresses are ever opened.
    std::string urlRateApp;

    void VisitFields(zk::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void setupMenu();
    void languageMenu();
    void checkButtonTouch();

private:
    static constexpr const char* kLanguageMenu = "LANGUAGE";

    void signIn();
    void placeMusicButton(float x, float row, float z);
    void placeSoundButton(float x, float row, float z);
    void placeLanguageButtons();
    // The button of the language in use shows the selected picture, every other the plain one.
    void markSelectedLanguage();
    void showLeaderboards();
    void showPlanetList(bool shown);

    bool languageMenuOpened = false;
    bool menuOpened = false;
    bool closeLanguageMenu = false;
    std::string menuName;
};
