// Progress on the battle controller: the stored progress it reads at the start and writes at
// the end, the rescued-friends score, and the analytics events of the level's start, game
// over and completion.
#include <algorithm>
#include <string>
#include <utility>

#include "Engine/Loop/Engine.h"
#include "Engine/Render/Text.h"
#include "Engine/Services/Analytics.h"
#include "Engine/Store/Prefs.h"
#include "Script/HelperGeneral.h"
#include "Script/LevelEventFields.h"
#include "Script/OrbitController.h"
#include "Script/SceneNames.h"
#include "Script/StoredKeys.h"
#include "Script/WaveOrbit.h"

namespace {

using Prefs = zk::Prefs;

constexpr int kMostContinues = 5;
constexpr float kContinueBonus = 30.0f;
constexpr float kScoreFlashSeconds = 1.5f;
constexpr float kGameOverWaitSeconds = 1.0f;

constexpr const char* kLevelNumber = LevelEventFields::LevelNumber;
constexpr const char* kLifeNumber = LevelEventFields::LifeNumber;
constexpr const char* kCheckpointNumber = LevelEventFields::CheckpointNumber;
constexpr const char* kGameScore = LevelEventFields::GameScore;
constexpr const char* kBestScore = LevelEventFields::BestScore;

}  // namespace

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
    if (timeLeft > 0.0f) TopBar().Timer = std::min(timeLeft + kContinueBonus, kFullTime);
    Prefs::SetFloat(StoredKeys::TimeStart, 0.0f);
}

void OrbitController::ReportLevelStart() {
    zk::Analytics::LevelStart(std::to_string(levelNumber), {{kLevelNumber, levelNumber},
                                                            {kLifeNumber, lifeNumber},
                                                            {kCheckpointNumber, checkPointNumber}});
}

// Clearing a wave rescues the friends of it and of every wave before it.
void OrbitController::refreshGameScore(int waveNumber) {
    if (const auto friends = WaveOrbit::WaveFriends().find(waveNumber);
        friends != WaveOrbit::WaveFriends().end()) {
        gameScore = friends->second;
        zk::GameObject& flash = *TopBar().pfScoreEffect;
        flash.SetActive(true);
        HelperGeneral::setActiveOnOff(&flash, false, kScoreFlashSeconds).StartOn(*this);
    } else {
        gameScore = 0;
    }
    zk::SetText(*tmScoreCounter,
                std::to_string(gameScore) + "/" + std::to_string(totalFriendCount));
}

void OrbitController::LevelOverStep() {
    Prefs::SetInt(StoredKeys::GameScore(levelNumber), gameScore);
    if (gameScore > bestGameScore) {
        bestGameScore = gameScore;
        Prefs::SetInt(StoredKeys::BestGameScore(levelNumber), bestGameScore);
    }
    Launch().isPlayState = false;
    if (isGameOverState && !showCheckpointMenu) GameOverBookkeeping();
    if (isCompleteState) LevelCompleteStep();
}

// Every game over costs a life and counts a continue. Where no continue is possible the level
// screen follows shortly; otherwise the top bar offers the checkpoint menu.
void OrbitController::GameOverBookkeeping() {
    Prefs::SetString(StoredKeys::GameState, HelperGeneral::stateGameOver);
    --lifeNumber;
    Prefs::SetInt(StoredKeys::LifeNumber, lifeNumber);
    Prefs::SetFloat(StoredKeys::TimeStart, TopBar().Timer);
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
    if (afterGiveUp) std::exchange(afterGiveUp, {})();
}

void OrbitController::GameOverWaitTime(float sec) {
    StartRoutine(sec, [] { zk::SceneManager::LoadScene(std::string(SceneNames::Level)); });
}

// Sent once: the level-complete step runs every frame until the scene changes.
void OrbitController::ReportLevelComplete() {
    if (levelCompleteReported) return;
    levelCompleteReported = true;
    zk::Analytics::LevelComplete(std::to_string(levelNumber), {{kLevelNumber, levelNumber},
                                                               {kLifeNumber, lifeNumber},
                                                               {kGameScore, gameScore},
                                                               {kBestScore, bestGameScore}});
}
