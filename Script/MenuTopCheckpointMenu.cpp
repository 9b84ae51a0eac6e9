// The checkpoint menu of the battle's top bar, offered after a game over past a checkpoint.
#include <string>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Render/Text.h"
#include "Engine/Store/Prefs.h"
#include "Script/HeartCount.h"
#include "Script/HelperGeneral.h"
#include "Script/LossCause.h"
#include "Script/MenuTop.h"
#include "Script/MenuTouch.h"
#include "Script/OrbitController.h"
#include "Script/SceneNames.h"
#include "Script/SortingOrder.h"
#include "Script/StoredKeys.h"
#include "Script/Tags.h"

namespace {

constexpr float kShowDelaySeconds = 1.0f;
constexpr const char* kMenuLayer = "LevelEnd";
constexpr int kOverBoard = 3;
// A stored checkpoint of 0 or 1 brings no offer.
constexpr int kFirstCheckpoint = 2;

// The menu's pieces are switched off until it shows.
void Show(zk::GameObject& object, zk::Vec3 position) {
    object.transform().setPosition(position);
    object.SetActive(true);
}

}  // namespace

// The battle controller leaves for the level screen by itself exactly when this offer is not
// made: no checkpoint reached, no life left, or no continue left.
void MenuTop::CheckpointMenuStep() {
    // Read again on each step, as both the offer and the number shown in the menu depend on it.
    lifeNumber = zk::Prefs::GetInt(StoredKeys::LifeNumber);
    if (CheckpointMenuOffered()) {
        // Raised before the showing is scheduled. This step runs each frame while play is stopped,
        // and without the flag every frame of the delay would schedule another showing.
        menuPending = true;
        ShowCheckpointMenu(kShowDelaySeconds);
    }
    checkButtonTouch();
}

bool MenuTop::CheckpointMenuOffered() const {
    // The limit is inclusive: a continueNumber of 5 still brings the offer, 6 does not.
    return !menuOpened && !menuPending && continueNumber <= kMostContinues &&
           zk::Prefs::GetInt(checkPointLabel) >= kFirstCheckpoint && lifeNumber > 0 &&
           !Battle().isCompleteState;
}

void MenuTop::ShowCheckpointMenu(float sec) {
    // The tunes and the boss attacks go on through the delay and stop only when the menu appears.
    StartRoutine(sec, [this] {
        CheckpointMenu();
        MuteMusicSoundEffect();
        OrbitController& battle = Battle();
        battle.pfBossAttack->SetActive(false);
        battle.pfBossPowerAttack->SetActive(false);
    });
}

void MenuTop::CheckpointMenu() {
    Show(*LevelEndBg, {0.0f, 0.0f, 0.0f});
    Show(*pfBoard, {0.0f, 0.0f, 0.0f});
    Show(*pfClose, {HelperGeneral::posGapToCorner().x, 2.0f, 0.0f});
    Show(*tmLivesMinus, {0.0f, 1.5f, 0.0f});
    SortingOrder::Set(*tmLivesMinus, kMenuLayer, kOverBoard);
    Show(*pfLives, {0.0f, 0.7f, 0.0f});
    // Takes its place from pfLives, which therefore has to be positioned first.
    Show(*tmLivesNumber, pfLives->transform().position());
    SortingOrder::Set(*tmLivesNumber, kMenuLayer, kOverBoard);
    HeartCount::Show(*tmLivesNumber, lifeNumber);
    Show(*tmContinue, {-0.5f, -1.0f, 0.0f});
    Show(*pfCheckpoint, {1.5f, -1.0f, 0.0f});
    Show(*tmContinueNumber, {0.0f, -1.5f, 0.0f});
    zk::SetText(*tmContinueNumber,
                std::to_string(continueNumber) + "/" + std::to_string(kMostContinues));
    Show(*tmLossCause, {0.0f, -2.45f, 0.0f});
    SortingOrder::Set(*tmLossCause, kMenuLayer, kOverBoard);
    // Recorded leaves the cause in the store; Take would empty it before the level screen could
    // name it.
    zk::SetText(*tmLossCause, LossCause::Describe(LossCause::Recorded()));
    menuOpened = true;
    menuOpenedAt = zk::Time::time();
}

// The tunes are muted already when the music is off.
void MenuTop::MuteMusicSoundEffect() {
    if (zk::Prefs::GetInt(StoredKeys::Music) != 1) return;
    for (zk::AudioSource* tune : gameObject().GetComponents<zk::AudioSource>()) tune->setMute(true);
}

void MenuTop::checkButtonTouch() {
    // menuOpened is tested first because menuOpenedAt is 0 until the menu shows. A menu shown at
    // 10.0 answers touches from 10.5.
    if (!menuOpened || zk::Time::time() < menuOpenedAt + kTouchDelaySeconds) return;
    const zk::GameObject* control = MenuTouch::TouchedControl();
    if (!control) return;
    if (control->CompareTag(Tags::Continue))
        zk::SceneManager::LoadScene(std::string(SceneNames::Loading));
    if (control->name() == "pfClose") {
        // Zero is below kFirstCheckpoint, so no further offer is made until a later checkpoint is
        // stored. Continue leaves the value alone, which keeps the checkpoint for the reloaded
        // battle.
        zk::Prefs::SetInt(checkPointLabel, 0);
        zk::SceneManager::LoadScene(std::string(SceneNames::Level));
    }
}
