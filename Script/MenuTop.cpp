#include "Script/MenuTop.h"

#include <cmath>
#include <cstdio>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Text.h"
#include "Engine/Store/Prefs.h"
#include "Script/HelperGeneral.h"
#include "Script/OrbitController.h"
#include "Script/RequiredComponent.h"
#include "Script/ScreenView.h"
#include "Script/SortingOrder.h"
#include "Script/StoredKeys.h"

ZK_REGISTER_COMPONENT(MenuTop);

namespace {

constexpr const char* kTextLayer = "MenuTop";
constexpr int kOverBoard = 1;
constexpr float kPlusSignSeconds = 1.5f;
constexpr float kMinusSignSeconds = 1.0f;

void PlaceAt(zk::GameObject& object, zk::Vec3 position) {
    object.transform().setPosition(position);
}

void PlaceOverBoard(zk::GameObject& object, zk::Vec3 position) {
    PlaceAt(object, position);
    SortingOrder::Set(object, kTextLayer, kOverBoard);
}

void FlashSign(bool& raised, zk::GameObject& sign, float seconds, zk::Component& owner) {
    if (!raised) return;
    sign.SetActive(true);
    HelperGeneral::setActiveOnOff(&sign, false, seconds).StartOn(owner);
    raised = false;
}

}  // namespace

void MenuTop::VisitFields(zk::FieldVisitor& v) {
    v.Field("Launcher", Launcher);
    v.Field("orbitManager", orbitManager);
    v.Field("Timer", Timer);
    v.Field("tmDuration", tmDuration);
    v.Field("pfScoreBoard1", pfScoreBoard1);
    v.Field("pfShotTimePlus", pfShotTimePlus);
    v.Field("pfShotTimeMinus", pfShotTimeMinus);
    v.Field("pfScoreBoard2", pfScoreBoard2);
    v.Field("pfGoal", pfGoal);
    v.Field("tmScore", tmScore);
    v.Field("pfScoreEffect", pfScoreEffect);
    v.Field("LevelEndBg", LevelEndBg);
    v.Field("pfBoard", pfBoard);
    v.Field("pfClose", pfClose);
    v.Field("tmLivesMinus", tmLivesMinus);
    v.Field("pfLives", pfLives);
    v.Field("tmLivesNumber", tmLivesNumber);
    v.Field("tmContinue", tmContinue);
    v.Field("pfCheckpoint", pfCheckpoint);
    v.Field("tmContinueNumber", tmContinueNumber);
    v.Field("tmLossCause", tmLossCause);
}

// The tunes answer to the music setting alone: the sound-effects setting pauses and silences
// the listener, which they ignore.
void MenuTop::Awake() {
    const bool musicOn = zk::Prefs::GetInt(StoredKeys::Music) == 1;
    for (zk::AudioSource* tune : gameObject().GetComponents<zk::AudioSource>()) {
        tune->setIgnoreListenerPause(true);
        tune->setIgnoreListenerVolume(true);
        if (!musicOn) tune->setMute(true);
    }
}

void MenuTop::Start() {
    levelNumber = zk::Prefs::GetInt(StoredKeys::LevelNumber);
    checkPointLabel = StoredKeys::Checkpoint;
    continueNumber = zk::Prefs::GetInt(StoredKeys::ContinueNumber(levelNumber));
    SetupMenu();
    pfScoreEffect->SetActive(false);
    // The engine's first physics step comes before this, so the start value is shown here.
    FixedUpdate();
}

void MenuTop::SetupMenu() {
    PlaceBoards();
    pfShotTimePlus->SetActive(false);
    pfShotTimeMinus->SetActive(false);
    RequiredComponent<zk::SpriteRenderer>(*pfGoal).sortingOrder = kOverBoard;
}

// Every camera looks at the world origin, so half the play area is also its corner: the boards
// keep their places beside the pause control on a screen of any shape.
void MenuTop::PlaceBoards() {
    constexpr float kCornerGap = 0.2f;
    constexpr float kBoardHalfWidth = 0.8f;
    constexpr float kBoardHalfHeight = 0.4f;
    constexpr float kGoalLeft = 0.4f;
    constexpr float kScoreRight = 0.45f;
    const ScreenView view = ScreenView::Main();
    const float z = view.centre.z;
    const float rightX = view.halfWidth - kCornerGap - kBoardHalfWidth;
    const float leftX = -view.halfWidth + kCornerGap + kBoardHalfWidth;
    const float topY = view.halfHeight - kCornerGap - kBoardHalfHeight;

    PlaceAt(*pfScoreBoard1, {rightX, topY, z});
    PlaceOverBoard(*tmDuration, {rightX, topY, z});
    PlaceAt(*pfShotTimePlus, {rightX, topY, z});
    PlaceAt(*pfShotTimeMinus, {rightX, topY, z});
    PlaceAt(*pfScoreBoard2, {leftX, topY, z});
    PlaceAt(*pfGoal, {leftX - kGoalLeft, topY, z});
    PlaceOverBoard(*tmScore, {leftX + kScoreRight, topY, z});
    PlaceOverBoard(*pfScoreEffect, {leftX, topY, z});
    placedWidth = zk::Screen::width();
    placedHeight = zk::Screen::height();
}

bool MenuTop::ScreenResized() const {
    return zk::Screen::width() != placedWidth || zk::Screen::height() != placedHeight;
}

// The time-up test comes before the subtraction, so the game over comes in the first frame
// that begins with no time left, and the countdown may end up to a frame below zero.
void MenuTop::Update() {
    if (ScreenResized()) PlaceBoards();
    OrbitController& battle = Battle();
    if (!battle.IsPlaying()) {
        CheckpointMenuStep();
        return;
    }
    if (Timer <= 0.0f) {
        battle.TimeUp();
        return;
    }
    Timer -= zk::Time::deltaTime();
    FlashBonusSigns();
}

// A second bonus within the first one's showing shows the sign again, but the first one's
// hiding still hides it on time.
void MenuTop::FlashBonusSigns() {
    FlashSign(TimerPlusHit, *pfShotTimePlus, kPlusSignSeconds, *this);
    FlashSign(TimerMinusHit, *pfShotTimeMinus, kMinusSignSeconds, *this);
}

// Once the time is used up, the display keeps its last value above zero.
void MenuTop::FixedUpdate() {
    if (Timer > 0.0f) zk::SetText(*tmDuration, CountdownText(Timer));
}

std::string MenuTop::CountdownText(float seconds) {
    const int minutes = static_cast<int>(std::floor(seconds / 60.0f));
    const int rest = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
    return text;
}

OrbitController& MenuTop::Battle() const {
    return RequiredComponent<OrbitController>(*orbitManager);
}
