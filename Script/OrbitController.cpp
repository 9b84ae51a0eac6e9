/*
 * Sets a battle up and runs its frame. Start loads the stored progress, fixes the positions the
 * flights use, has the waves read and, with no checkpoint stored, spawns wave 1; a continued
 * battle gets its first UFOs from WaveStartStep in Update. Each frame then deals with an ended
 * level first, moves the UFOs, and goes on to the wave steps only while the launcher's play state
 * is on.
 */
#include "Script/OrbitController.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Store/Prefs.h"
#include "Script/LevelSettings.h"
#include "Script/RequiredComponent.h"
#include "Script/StoredKeys.h"
#include "Script/Tags.h"
#include "Script/WaveOrbit.h"

ZK_REGISTER_COMPONENT(OrbitController);

namespace {

// Objects placed here wait in position, so ShowWinner only has to switch them on.
void PlaceSwitchedOff(zk::GameObject& object, zk::Vec3 position) {
    object.SetActive(false);
    object.transform().setPosition(position);
}

}  // namespace

const std::array<OrbitController::UfoTemplate, OrbitController::kWaveTemplates>&
OrbitController::UfoTemplates() {
    // Member pointers let one shared table serve both VisitFields, which binds each name to its
    // field, and TemplateNamed. A new template needs a row and a higher kWaveTemplates; a count
    // above the rows would leave a null member pointer for VisitFields to use.
    static const std::array<UfoTemplate, kWaveTemplates> kTemplates{{
        {"pfEnemy", &OrbitController::pfEnemy},
        {"pfEnemy2", &OrbitController::pfEnemy2},
        {"pfEnemy3", &OrbitController::pfEnemy3},
        {"pfEnemy4", &OrbitController::pfEnemy4},
        {"pfEnemy5", &OrbitController::pfEnemy5},
        {"pfEnemyBoss1", &OrbitController::pfEnemyBoss1},
        {"pfEnemyBossPower1", &OrbitController::pfEnemyBossPower1},
        {"pfTimePlus30", &OrbitController::pfTimePlus30},
        {"pfTimeMinus30", &OrbitController::pfTimeMinus30},
        {"pfTrapTimePlus", &OrbitController::pfTrapTimePlus},
        {"pfTrapTimeMinus", &OrbitController::pfTrapTimeMinus},
        {"pfFriend", &OrbitController::pfFriend},
        {"pfTrapFriend", &OrbitController::pfTrapFriend},
        {"pfTrap", &OrbitController::pfTrap},
        {"pfTrapBlock", &OrbitController::pfTrapBlock},
    }};
    return kTemplates;
}

void OrbitController::VisitFields(zk::FieldVisitor& v) {
    v.Field("tmWaveNumber", tmWaveNumber);
    v.Field("pfPlanet", pfPlanet);
    v.Field("pfLevelComplete", pfLevelComplete);
    v.Field("pfLightTunnel", pfLightTunnel);
    v.Field("pfWinnerEffect1", pfWinnerEffect1);
    v.Field("pfWinnerEffect2", pfWinnerEffect2);
    v.Field("pfWinnerEffect3", pfWinnerEffect3);
    v.Field("pfWinnerText", pfWinnerText);
    v.Field("pfBossAttack", pfBossAttack);
    v.Field("pfBossPowerAttack", pfBossPowerAttack);
    for (const auto& [name, field] : UfoTemplates()) v.Field(name, this->*field);
    v.Field("menuBar", menuBar);
    v.Field("Launcher", Launcher);
    v.Field("waveImport", waveImport);
}

// The battle brings its own tunes, so the menus' music player is silenced whatever the
// setting. A battle opened without passing through the menus has no music player to silence.
void OrbitController::Awake() {
    musicOn = zk::Prefs::GetInt(StoredKeys::Music) == 1;
    if (zk::GameObject* player = zk::GameObject::FindWithTag(Tags::Music)) {
        if (auto* source = player->GetComponent<zk::AudioSource>()) source->setMute(true);
    }
}

void OrbitController::Start() {
    tmWaveNumber->transform().setPosition({0.0f, -8.0f, 0.0f});
    music.TakeFrom(*menuBar);
    ReadProgress();
    CheckpointManager(checkPointNumber);
    ReportLevelStart();
    PrepareWinnerDisplay();
    pfBossPowerAttack->SetActive(false);
    pfBossAttack->SetActive(false);
    fromPosition = pfLevelComplete->transform().position();
    launcherFromPosition = Launcher->transform().position();
    tmScoreCounter = TopBar().tmScore;
    // The goal must be set before ReadWaves, which passes it on to the wave import.
    xPosGoal = launcherFromPosition.x;
    yPosGoal = launcherFromPosition.y;
    ReadWaves();
    const auto total = WaveOrbit::WaveFriends().find(levelTotalWave());
    totalFriendCount = total == WaveOrbit::WaveFriends().end() ? 0 : total->second;
    // Comes after the score counter and the friend total are set, because refreshGameScore writes
    // both into the top bar.
    if (checkPointNumber == 0) StartFreshBattle();
    // One wave's share of the full size: with 5 waves it is 0.2, so wave 3 shows the planet at
    // 0.6.
    planetSize = 1.0f / static_cast<float>(levelTotalWave());
    ScalePlanet(planetSize);
}

void OrbitController::Update() {
    // The bookkeeping of a game over can take the last life; from the next frame on, everything
    // stops here, UFOs included.
    if (lifeNumber < 1) {
        Launch().isPlayState = false;
        return;
    }
    // Runs ahead of the play check because it switches play off, which ends the frame below, after
    // the UFOs have moved.
    if (isCompleteState || isGameOverState) LevelOverStep();
    MoveSpaceships();
    if (!IsPlaying()) return;
    ApplyTimeAdjust();
    ShowCheckpointLabel();
    for (int k = kFirstLaterWave; k <= kLastWave; ++k) WaveStartStep(k);
    // Reads currentWave after the loop, so a boss spawned this frame already gets its attack.
    LaunchBossAttack(currentWave);
    FinalWaveStep();
}

// Resolved on each use, as the hit handling may call before this component's first frame.
LaunchShoot& OrbitController::Launch() const { return RequiredComponent<LaunchShoot>(*Launcher); }

MenuTop& OrbitController::TopBar() const { return RequiredComponent<MenuTop>(*menuBar); }

int OrbitController::levelTotalWave() const { return LevelSettings::Instance().levelTotalWave; }

void OrbitController::PrepareWinnerDisplay() {
    PlaceSwitchedOff(*pfWinnerEffect1, {1.5f, 3.5f, 0.0f});
    PlaceSwitchedOff(*pfWinnerEffect2, {2.2f, -2.5f, 0.0f});
    PlaceSwitchedOff(*pfWinnerEffect3, {-2.0f, -4.0f, 0.0f});
    PlaceSwitchedOff(*pfWinnerText, {0.0f, 2.0f, 0.0f});
}

void OrbitController::ScalePlanet(float size) {
    pfPlanet->transform().setLocalScale({size, size, 1.0f});
}
