#include "Script/OrbitController.h"

#include <algorithm>
#include <string>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Render/Text.h"
#include "Engine/Services/Analytics.h"
#include "Engine/Store/Prefs.h"
#include "Script/Enemy.h"
#include "Script/HelperGeneral.h"
#include "Script/LevelEventFields.h"
#include "Script/LevelSettings.h"
#include "Script/SceneNames.h"
#include "Script/StoredKeys.h"
#include "Script/Tags.h"
#include "Script/TextFormat.h"
#include "Script/WaveOrbit.h"
#include "TranslationImporter/GameLanguage.h"

ZK_REGISTER_COMPONENT(OrbitController);

namespace {

using Prefs = zk::Prefs;

constexpr int kFirstLaterWave = 2;
constexpr int kLastWave = 6;
constexpr int kMostContinues = 5;
constexpr float kFullTime = 180.0f;
constexpr float kContinueBonus = 30.0f;
constexpr float kScoreFlashSeconds = 1.5f;
constexpr float kGameOverWaitSeconds = 1.0f;
constexpr float kFriendHomeSpeed = 2.0f;

constexpr const char* kLevelNumber = LevelEventFields::LevelNumber;
constexpr const char* kLifeNumber = LevelEventFields::LifeNumber;
constexpr const char* kCheckpointNumber = LevelEventFields::CheckpointNumber;
constexpr const char* kGameScore = LevelEventFields::GameScore;
constexpr const char* kBestScore = LevelEventFields::BestScore;

// A boss shot down in this frame's physics step still answers until the frame ends; it no
// longer counts, or its attack would be switched back on after the hit handling switched it off.
bool BossAlive(std::string_view tag) {
    const auto bosses = zk::GameObject::FindGameObjectsWithTag(tag);
    return std::any_of(bosses.begin(), bosses.end(),
                       [](const zk::GameObject* boss) { return !boss->pendingDestroy(); });
}

void PlaceSwitchedOff(zk::GameObject& object, zk::Vec3 position) {
    object.SetActive(false);
    object.transform().setPosition(position);
}

}  // namespace

const std::array<OrbitController::UfoTemplate, OrbitController::kWaveTemplates>&
OrbitController::UfoTemplates() {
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
    musicOn = Prefs::GetInt(StoredKeys::Music) == 1;
    if (zk::GameObject* player = zk::GameObject::FindWithTag(Tags::Music)) {
        if (auto* source = player->GetComponent<zk::AudioSource>()) source->setMute(true);
    }
}

void OrbitController::Start() {
    tmWaveNumber->transform().setPosition({0.0f, -8.0f, 0.0f});
    getLaunchShoot = Launcher->GetComponent<LaunchShoot>();
    getMenuTop = menuBar->GetComponent<MenuTop>();
    music.TakeFrom(*menuBar);
    ReadProgress();
    CheckpointManager(checkPointNumber);
    zk::Analytics::LevelStart(std::to_string(levelNumber), {{kLevelNumber, levelNumber},
                                                            {kLifeNumber, lifeNumber},
                                                            {kCheckpointNumber, checkPointNumber}});
    PrepareWinnerDisplay();
    pfBossPowerAttack->SetActive(false);
    pfBossAttack->SetActive(false);
    fromPosition = pfLevelComplete->transform().position();
    launcherFromPosition = Launcher->transform().position();
    tmScoreCounter = getMenuTop->tmScore;
    xPosGoal = launcherFromPosition.x;
    yPosGoal = launcherFromPosition.y;
    waveImport->PopulateWaves(xPosGoal, yPosGoal);
    const auto total = WaveOrbit::WaveFriends.find(levelTotalWave());
    totalFriendCount = total == WaveOrbit::WaveFriends.end() ? 0 : total->second;
    if (checkPointNumber == 0) StartFreshBattle();
    planetSize = 1.0f / static_cast<float>(levelTotalWave());
    ScalePlanet(planetSize);
}

int OrbitController::levelTotalWave() const { return LevelSettings::Instance().levelTotalWave; }

void OrbitController::ReadProgress() {
    levelNumber = Prefs::GetInt(StoredKeys::LevelNumber);
    bestGameScore = Prefs::GetInt(StoredKeys::BestGameScore(levelNumber));
    lifeNumber = Prefs::GetInt(StoredKeys::LifeNumber);
    continueNumber = Prefs::GetInt(StoredKeys::ContinueNumber(levelNumber));
    checkPointNumber = Prefs::GetInt(StoredKeys::Checkpoint);
}

// A continued battle gets the time left at its game over plus a bonus; when the time had run
// out, the countdown keeps its full start value.
void OrbitController::CheckpointManager(int checkPoint) {
    if (checkPoint < kFirstLaterWave) return;
    const float timeLeft = Prefs::GetFloat(StoredKeys::TimeStart);
    if (timeLeft > 0.0f) getMenuTop->Timer = std::min(timeLeft + kContinueBonus, kFullTime);
    Prefs::SetFloat(StoredKeys::TimeStart, 0.0f);
}

void OrbitController::PrepareWinnerDisplay() {
    PlaceSwitchedOff(*pfWinnerEffect1, {1.5f, 3.5f, 0.0f});
    PlaceSwitchedOff(*pfWinnerEffect2, {2.2f, -2.5f, 0.0f});
    PlaceSwitchedOff(*pfWinnerEffect3, {-2.0f, -4.0f, 0.0f});
    PlaceSwitchedOff(*pfWinnerText, {0.0f, 2.0f, 0.0f});
}

void OrbitController::StartFreshBattle() {
    refreshGameScore(0);
    if (const auto first = WaveOrbit::OrbitWaves.find(1); first != WaveOrbit::OrbitWaves.end())
        SpawnSpaceship(first->second);
    if (musicOn) music.PlayWave(1);
}

// Clearing a wave rescues the friends of it and of every wave before it.
void OrbitController::refreshGameScore(int waveNumber) {
    if (const auto friends = WaveOrbit::WaveFriends.find(waveNumber);
        friends != WaveOrbit::WaveFriends.end()) {
        gameScore = friends->second;
        zk::GameObject& flash = *getMenuTop->pfScoreEffect;
        flash.SetActive(true);
        HelperGeneral::setActiveOnOff(&flash, false, kScoreFlashSeconds).StartOn(*this);
    } else {
        gameScore = 0;
    }
    zk::SetText(*tmScoreCounter,
                std::to_string(gameScore) + "/" + std::to_string(totalFriendCount));
}

void OrbitController::ScalePlanet(float size) {
    pfPlanet->transform().setLocalScale({size, size, 1.0f});
}

void OrbitController::Update() {
    if (lifeNumber < 1) {
        getLaunchShoot->isPlayState = false;
        return;
    }
    if (isCompleteState || isGameOverState) LevelOverStep();
    MoveSpaceships();
    if (!getLaunchShoot->isPlayState) return;
    ApplyTimeAdjust();
    ShowCheckpointLabel();
    for (int k = kFirstLaterWave; k <= kLastWave; ++k) WaveStartStep(k);
    LaunchBossAttack(currentWave);
    FinalWaveStep();
}

void OrbitController::LevelOverStep() {
    Prefs::SetInt(StoredKeys::GameScore(levelNumber), gameScore);
    if (gameScore > bestGameScore) {
        bestGameScore = gameScore;
        Prefs::SetInt(StoredKeys::BestGameScore(levelNumber), bestGameScore);
    }
    getLaunchShoot->isPlayState = false;
    if (isGameOverState && !showCheckpointMenu) GameOverBookkeeping();
    if (isCompleteState) LevelCompleteStep();
}

// Every game over costs a life and counts a continue. Where no continue is possible the level
// screen follows shortly; otherwise the top bar offers the checkpoint menu.
void OrbitController::GameOverBookkeeping() {
    Prefs::SetString(StoredKeys::GameState, HelperGeneral::stateGameOver);
    --lifeNumber;
    Prefs::SetInt(StoredKeys::LifeNumber, lifeNumber);
    Prefs::SetFloat(StoredKeys::TimeStart, getMenuTop->Timer);
    showCheckpointMenu = true;
    const bool noCheckpoint = Prefs::GetInt(StoredKeys::Checkpoint) < kFirstLaterWave;
    if (noCheckpoint || lifeNumber < 1 || continueNumber > kMostContinues)
        GameOverWaitTime(kGameOverWaitSeconds);
    ++continueNumber;
    Prefs::SetInt(StoredKeys::ContinueNumber(levelNumber), continueNumber);
    zk::Analytics::GameOver(std::to_string(levelNumber), {{kLevelNumber, levelNumber},
                                                          {kLifeNumber, lifeNumber},
                                                          {kCheckpointNumber, checkPointNumber},
                                                          {kGameScore, gameScore},
                                                          {kBestScore, bestGameScore}});
}

void OrbitController::GameOverWaitTime(float sec) {
    StartRoutine(sec, [] { zk::SceneManager::LoadScene(std::string(SceneNames::Level)); });
}

void OrbitController::MoveSpaceships() {
    for (const auto& ship : spaceshipList) ship->UpdateSpaceship(moveWaveToNextPosition);
}

void OrbitController::ApplyTimeAdjust() {
    if (timeAdjust == 0.0f) return;
    float& timer = getMenuTop->Timer;
    timer += timeAdjust;
    timer = timeAdjust > 0.0f ? std::min(timer, kFullTime) : std::max(timer, 0.0f);
    timeAdjust = 0.0f;
}

void OrbitController::ShowCheckpointLabel() {
    zk::SetText(*tmWaveNumber,
                TextFormat::Format(GameLanguage::LocalizedText("Checkpoint > {0}"),
                                   {std::to_string(Prefs::GetInt(StoredKeys::Checkpoint))}));
}

// A wave starts once the wave before it is cleared, or, in a battle continued from its
// checkpoint, at once. The steps for waves 2 to 6 run one after the other, so a wave without
// counted enemies is followed by the next in the same frame.
void OrbitController::WaveStartStep(int k) {
    const auto wave = WaveOrbit::OrbitWaves.find(k);
    if (wave == WaveOrbit::OrbitWaves.end()) return;
    const bool previousCleared = currentWave == k - 1 && enemyCurrent == 0 && !lastWave;
    const bool continuedHere = checkPointNumber == k && !checkpointStarted;
    if (!previousCleared && !continuedHere) return;

    Prefs::SetInt(StoredKeys::Checkpoint, k);
    checkpointStarted = true;
    if (currentWave == 0) currentWave = checkPointNumber - 1;
    moveWaveToNextPosition = currentWave;
    MoveFriendPrefab();
    refreshGameScore(currentWave);
    SpawnSpaceship(wave->second);
    ScalePlanet(static_cast<float>(k) * planetSize);
    if (musicOn) music.PlayWave(k);
}

bool OrbitController::LevelWon() const {
    return !isGameOverState && (isCompleteState || FinalWaveCleared());
}

bool OrbitController::FinalWaveCleared() const {
    return currentWave == levelTotalWave() && enemyCurrent == 0;
}

void OrbitController::FinalWaveStep() {
    if (!FinalWaveCleared()) return;
    if (!lastWave) {
        moveWaveToNextPosition = currentWave;
        MoveFriendPrefab();
        refreshGameScore(currentWave);
    }
    lastWave = true;
    isCompleteState = true;
    getLaunchShoot->isPlayState = false;
    ScalePlanet(1.0f);
}

void OrbitController::SpawnSpaceship(const std::vector<OrbitLocation>& spawnWave) {
    SpawnSpaceship(spawnWave, nullptr);
}

// The tag counted is the entry's own (the template's), not the copy's.
void OrbitController::SpawnSpaceship(const std::vector<OrbitLocation>& spawnWave,
                                     zk::GameObject* withPrefab) {
    for (const OrbitLocation& entry : spawnWave) {
        zk::GameObject& ufo = withPrefab ? *withPrefab : GetPrefab(*entry.preFab);
        if (Tags::IsCountedEnemy(entry.preFab->tag())) ++enemyCurrent;
        currentWave = entry.waveNumber;
        spaceshipList.push_back(Enemy::ForEntry(entry, ufo));
    }
}

zk::GameObject& OrbitController::GetPrefab(const zk::GameObject& preFab) {
    return zk::Instantiate(preFab, &transform(), true);
}

// Friends freed from their traps fly home to the goal, except one standing exactly at the
// launcher's height. Their flight belongs to the wave just released, so they leave at once.
void OrbitController::MoveFriendPrefab() {
    const float launcherY = Launcher->transform().position().y;
    for (zk::GameObject* freed : zk::GameObject::FindGameObjectsWithTag(Tags::FriendTrap)) {
        const zk::Vec3 at = freed->transform().position();
        if (at.y == launcherY) continue;
        const OrbitLocation home(freed, currentWave, at.x, at.y, at.x, at.y, kFriendHomeSpeed,
                                 HelperGeneral::OrbitBy::idle, 2.0f, 1, xPosGoal, yPosGoal);
        SpawnSpaceship({home}, freed);
    }
}

// Keeps the wave's boss attack on while any live object carries its boss's tag.
void OrbitController::LaunchBossAttack(int waveNumber) {
    const auto boss = WaveOrbit::EnemyBoss.find(waveNumber);
    if (boss == WaveOrbit::EnemyBoss.end()) return;
    const std::string& tag = boss->second;
    const zk::ObjectRef* attack = tag == Tags::EnemyBoss        ? &pfBossAttack
                                  : tag == Tags::EnemyBossPower ? &pfBossPowerAttack
                                                                : nullptr;
    if (attack && BossAlive(tag)) (*attack)->SetActive(true);
}

WaitingRoutine OrbitController::WaveAboutToStart(zk::ObjectRef pfArrow) {
    return HelperGeneral::setActiveOnOff(pfArrow, false, 2.0f);
}
