// Waves on the battle controller: reading the wave file, starting each wave once the one
// before is cleared, spawning its UFOs, sending freed friends home, keeping the boss attacks
// on and noticing the last wave's end.
#include <algorithm>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Text.h"
#include "Engine/Store/Prefs.h"
#include "Script/Enemy.h"
#include "Script/HelperGeneral.h"
#include "Script/OrbitController.h"
#include "Script/StoredKeys.h"
#include "Script/Tags.h"
#include "Script/TextFormat.h"
#include "Script/WaveOrbit.h"
#include "TranslationImporter/GameLanguage.h"

namespace {

constexpr float kFriendHomeSpeed = 2.0f;

// A boss shot down in this frame's physics step still answers until the frame ends; it no
// longer counts, or its attack would be switched back on after the hit handling switched it off.
bool BossAlive(std::string_view tag) {
    const auto bosses = zk::GameObject::FindGameObjectsWithTag(tag);
    return std::any_of(bosses.begin(), bosses.end(),
                       [](const zk::GameObject* boss) { return !boss->pendingDestroy(); });
}

}  // namespace

zk::ObjectRef OrbitController::TemplateNamed(const std::string& name) const {
    for (const auto& [templateName, field] : UfoTemplates()) {
        if (templateName == name) return this->*field;
    }
    return pfEnemy;
}

void OrbitController::ReadWaves() { waveImport->PopulateWaves(xPosGoal, yPosGoal); }

void OrbitController::StartFreshBattle() {
    refreshGameScore(0);
    if (const auto first = WaveOrbit::OrbitWaves().find(1); first != WaveOrbit::OrbitWaves().end())
        SpawnSpaceship(first->second);
    if (musicOn) music.PlayWave(1);
}

void OrbitController::MoveSpaceships() {
    for (const auto& ship : spaceshipList) ship->UpdateSpaceship(moveWaveToNextPosition);
}

void OrbitController::ShowCheckpointLabel() {
    zk::SetText(*tmWaveNumber,
                TextFormat::Format(GameLanguage::LocalizedText("Checkpoint > {0}"),
                                   {std::to_string(zk::Prefs::GetInt(StoredKeys::Checkpoint))}));
}

// A wave starts once the wave before it is cleared, or, in a battle continued from its
// checkpoint, at once. The steps for waves 2 to 6 run one after the other, so a wave without
// counted enemies is followed by the next in the same frame.
void OrbitController::WaveStartStep(int k) {
    const auto wave = WaveOrbit::OrbitWaves().find(k);
    if (wave == WaveOrbit::OrbitWaves().end()) return;
    const bool previousCleared = currentWave == k - 1 && enemyCurrent == 0 && !lastWave;
    const bool continuedHere = checkPointNumber == k && !checkpointStarted;
    if (!previousCleared && !continuedHere) return;

    zk::Prefs::SetInt(StoredKeys::Checkpoint, k);
    checkpointStarted = true;
    if (currentWave == 0) currentWave = checkPointNumber - 1;
    moveWaveToNextPosition = currentWave;
    MoveFriendPrefab();
    refreshGameScore(currentWave);
    SpawnSpaceship(wave->second);
    ScalePlanet(static_cast<float>(k) * planetSize);
    if (musicOn) music.PlayWave(k);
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
    Launch().isPlayState = false;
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
    const auto boss = WaveOrbit::EnemyBoss().find(waveNumber);
    if (boss == WaveOrbit::EnemyBoss().end()) return;
    const std::string& tag = boss->second;
    const zk::ObjectRef* attack = tag == Tags::EnemyBoss        ? &pfBossAttack
                                  : tag == Tags::EnemyBossPower ? &pfBossPowerAttack
                                                                : nullptr;
    if (attack && BossAlive(tag)) (*attack)->SetActive(true);
}

WaitingRoutine OrbitController::WaveAboutToStart(zk::ObjectRef pfArrow) {
    return HelperGeneral::setActiveOnOff(pfArrow, false, 2.0f);
}
