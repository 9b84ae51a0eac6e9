// The end of a completed level on the battle controller: the winner tune, the badge flying to
// the centre, the light tunnel, the launcher flying home, and the winner display, which a touch
// on its "Finish" target or 30 s leave for the level screen.
#include <string>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Store/Prefs.h"
#include "Script/HelperGeneral.h"
#include "Script/MenuTouch.h"
#include "Script/OrbitController.h"
#include "Script/SceneNames.h"
#include "Script/Spaceship.h"
#include "Script/StoredKeys.h"
#include "Script/Tags.h"

namespace {

constexpr float kBadgeWaitSeconds = 1.0f;
constexpr float kWinnerWaitSeconds = 30.0f;
const zk::Vec3 kLauncherFlightScale{0.4f, 0.4f, 1.0f};

// Places the object along the flight and tells whether it has arrived.
bool Fly(zk::GameObject& object, zk::Vec3 from, zk::Vec3 to, float startTime, float speed,
         zk::Vec3 arrived) {
    const float t =
        Spaceship::FlightFraction(zk::Time::time() - startTime, speed, zk::Distance(from, to));
    object.transform().setPosition(zk::Lerp(from, to, t));
    return zk::SamePoint(object.transform().position(), arrived);
}

void LoadLevelScreen() { zk::SceneManager::LoadScene(std::string(SceneNames::Level)); }

}  // namespace

void OrbitController::LevelCompleteStep() {
    playWinnerMusic();
    zk::Prefs::SetString(StoredKeys::GameState, HelperGeneral::stateComplete);
    ReportLevelComplete();
    if (!arrivedLevel) BadgeFlight();
    if (arrivedLevel) LauncherFlight();
    if (!allDone) return;
    ShowWinner();
    checkButtonTouch();
    LevelCompleteGotoWinner();
}

// Until the flight has begun every frame starts another 1 s wait, and each wait that ends
// moves the start on: the badge shows at its start point after about 1 s, stays there for
// about another second, and then flies.
void OrbitController::BadgeFlight() {
    if (startTime <= 0.0f) {
        LevelCompleteStartTime();
        return;
    }
    pfLevelComplete->SetActive(true);
    if (!Fly(*pfLevelComplete, fromPosition, toPosition, startTime, speed, arrivedPosition)) return;
    arrivedLevel = true;
    startTime = zk::Time::time();
    pfLightTunnel->SetActive(true);
}

// Starts, shrunk, in the frame of the badge's arrival.
void OrbitController::LauncherFlight() {
    if (!launcherBackToBase && startTime > 0.0f) {
        Launcher->transform().setLocalScale(kLauncherFlightScale);
        if (Fly(*Launcher, launcherFromPosition, toPosition, startTime, speed, arrivedPosition)) {
            launcherBackToBase = true;
            Launcher->SetActive(false);
            pfLightTunnel->SetActive(false);
        }
    }
    if (arrivedLevel && launcherBackToBase) allDone = true;
}

// Runs every frame of the complete state but starts the tune once.
void OrbitController::playWinnerMusic() {
    zk::AudioSource* musicWinner = music.winner();
    if (!musicWinner || !musicOn || musicStarted) return;
    musicStarted = true;
    for (int wave = 1; wave <= BattleMusic::kWaveTunes; ++wave) {
        zk::AudioSource* tune = music.wave(wave);
        if (tune && tune->isPlaying()) tune->Stop();
    }
    musicWinner->setMute(false);
    musicWinner->setLoop(false);
    musicWinner->Play();
}

void OrbitController::ShowWinner() {
    pfWinnerEffect1->SetActive(true);
    pfWinnerEffect2->SetActive(true);
    pfWinnerEffect3->SetActive(true);
    pfWinnerText->SetActive(true);
}

void OrbitController::checkButtonTouch() {
    const zk::GameObject* control = MenuTouch::TouchedControl();
    if (control && control->CompareTag(Tags::Finish)) LoadLevelScreen();
}

void OrbitController::LevelCompleteStartTime() {
    StartRoutine(kBadgeWaitSeconds, [this] { startTime = zk::Time::time(); });
}

// The step reaches this every frame once the winner display is up; only the first wait could
// ever act, so it is the only one started.
void OrbitController::LevelCompleteGotoWinner() {
    if (winnerWaitStarted) return;
    winnerWaitStarted = true;
    StartRoutine(kWinnerWaitSeconds, LoadLevelScreen);
}
