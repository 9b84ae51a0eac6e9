// The battle's rules on the battle controller: what a kill, a time bonus, a shot friend, the
// end of the countdown and leaving the battle do to it, and whether play runs. The hit
// handling, the top bar and the pause board call these instead of changing the battle's state
// themselves, so each rule lives here alone.
#include <algorithm>
#include <utility>

#include "Engine/Core/GameObject.h"
#include "Script/LossCause.h"
#include "Script/OrbitController.h"
#include "Script/Tags.h"

namespace {

constexpr float kTimeBonusSeconds = 30.0f;

}  // namespace

bool OrbitController::IsPlaying() const { return Launch().isPlayState; }

bool OrbitController::LevelWon() const {
    return !isGameOverState && (isCompleteState || FinalWaveCleared());
}

bool OrbitController::CountsAsKill(const zk::GameObject& target) {
    const std::string& tag = target.tag();
    const bool timeBonus = tag == Tags::EnemyTimePlus || tag == Tags::EnemyTimeMinus;
    return Tags::IsCountedEnemy(tag) && !(timeBonus && Tags::ParentTagged(target, Tags::Enemy));
}

void OrbitController::UfoShotDown(const zk::GameObject& ufo) {
    if (CountsAsKill(ufo)) --enemyCurrent;
    const std::string& tag = ufo.tag();
    if (tag == Tags::EnemyTimePlus || tag == Tags::EnemyTimeMinus)
        TimeBonus(tag == Tags::EnemyTimePlus);
    SwitchOffBossAttack(tag);
}

void OrbitController::TimeBonus(bool plus) {
    timeAdjust = plus ? kTimeBonusSeconds : -kTimeBonusSeconds;
    MenuTop& topBar = TopBar();
    (plus ? topBar.TimerPlusHit : topBar.TimerMinusHit) = true;
}

void OrbitController::SwitchOffBossAttack(const std::string& tag) {
    if (tag == Tags::EnemyBoss) pfBossAttack->SetActive(false);
    if (tag == Tags::EnemyBossPower) pfBossPowerAttack->SetActive(false);
}

void OrbitController::FriendShot() {
    Launch().isPlayState = false;
    LossCause::Record(isGameOverState, LossCause::kFriendHit);
    isGameOverState = true;
}

void OrbitController::TimeUp() {
    LossCause::Record(isGameOverState, LossCause::kTimeUp);
    isGameOverState = true;
}

void OrbitController::GiveUp(std::function<void()> afterBookkeeping) {
    isGameOverState = true;
    if (showCheckpointMenu) return afterBookkeeping();
    afterGiveUp = std::move(afterBookkeeping);
}

// A bonus raises the countdown to its full start value at most, a penalty lowers it to 0 at
// least.
void OrbitController::ApplyTimeAdjust() {
    if (timeAdjust == 0.0f) return;
    float& timer = TopBar().Timer;
    timer += timeAdjust;
    timer = timeAdjust > 0.0f ? std::min(timer, kFullTime) : std::max(timer, 0.0f);
    timeAdjust = 0.0f;
}
