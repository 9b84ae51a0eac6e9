/*
 * Steers a run through a list of battles by watching which scene is active before each frame. Step
 * stores the first level on its first call, then times the level screen and, once it has shown
 * long enough, stores the next level and loads the loading screen. The list must not be empty.
 */
#include "App/LevelRound.h"

#include <string>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Store/Prefs.h"
#include "Script/HelperGeneral.h"
#include "Script/SceneNames.h"
#include "Script/StoredKeys.h"

namespace {

// Long enough for the level screen to take in the battle's outcome: score report, store write.
constexpr double kLevelScreenSeconds = 1.0;

}  // namespace

LevelRound::LevelRound(std::vector<int> levels) : levels_(std::move(levels)) {}

bool LevelRound::Step() {
    if (!started_) {
        started_ = true;
        Open(0);
    }
    if (zk::SceneManager::activeSceneName() != SceneNames::Level) {
        shownSince_.reset();
        return false;
    }
    const double now = zk::Time::timeExact();
    if (!shownSince_) shownSince_ = now;
    if (now - *shownSince_ < kLevelScreenSeconds) return true;
    shownSince_.reset();
    // The round is counted before Open logs it: with two levels, leaving index 1 starts round 2 at
    // index 0.
    if (current_ + 1 == levels_.size()) ++round_;
    Open((current_ + 1) % levels_.size());
    zk::SceneManager::LoadScene(std::string(SceneNames::Loading));
    return true;
}

void LevelRound::Open(std::size_t index) {
    current_ = index;
    const int level = levels_[index];
    zk::Prefs::SetInt(StoredKeys::LevelNumber, level);
    zk::Prefs::SetInt(StoredKeys::LifeNumber, HelperGeneral::lifeNumber);
    zk::Log::Info("levels: round " + std::to_string(round_) + ", level " + std::to_string(level));
}
