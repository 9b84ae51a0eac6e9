#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/ComponentRef.h"
#include "Engine/Core/ObjectRef.h"
#include "Engine/Core/Vec3.h"
#include "Script/BattleMusic.h"
#include "Script/LaunchShoot.h"
#include "Script/MenuTop.h"
#include "Script/OrbitLocation.h"
#include "Script/Spaceship.h"
#include "Script/WaitingRoutine.h"
#include "Script/WaveImport.h"

// The spine of a battle, on the object tagged "GameController", and the one owner of its rules.
// Before the first frame it reads the player's progress, has the wave file read and sends in
// the first wave (or resumes at the stored checkpoint); every frame it moves the UFOs, applies
// time bonuses, starts each wave once the one before is cleared, keeps boss attacks on, notices
// the level's end and keeps the books of the outcome. The hit handling, the top bar and the
// pause board report what happens to the battle through its operations.
//
// Its work is spread over one file per concern: Script/OrbitController.cpp (set-up and the
// frame), OrbitControllerRules.cpp (the operations and queries of the battle's rules),
// OrbitControllerWaves.cpp (wave starts and spawning), OrbitControllerProgress.cpp (stored
// progress, score and analytics) and OrbitControllerLevelEnd.cpp (the level-complete sequence).
class OrbitController : public zk::Component {
    ZK_COMPONENT(OrbitController)
public:
    // A template field named by the wave file's first column.
    struct UfoTemplate {
        std::string_view name;
        zk::ObjectRef OrbitController::*field;
    };
    static constexpr int kWaveTemplates = 15;
    static const std::array<UfoTemplate, kWaveTemplates>& UfoTemplates();

    // Set in the scene.
    zk::ObjectRef tmWaveNumber;
    zk::ObjectRef pfPlanet;
    zk::ObjectRef pfLevelComplete;
    zk::ObjectRef pfLightTunnel;
    zk::ObjectRef pfWinnerEffect1;
    zk::ObjectRef pfWinnerEffect2;
    zk::ObjectRef pfWinnerEffect3;
    zk::ObjectRef pfWinnerText;
    zk::ObjectRef pfBossAttack;
    zk::ObjectRef pfBossPowerAttack;
    zk::ObjectRef pfEnemy;
    zk::ObjectRef pfEnemy2;
    zk::ObjectRef pfEnemy3;
    zk::ObjectRef pfEnemy4;
    zk::ObjectRef pfEnemy5;
    zk::ObjectRef pfEnemyBoss1;
    zk::ObjectRef pfEnemyBossPower1;
    zk::ObjectRef pfTimePlus30;
    zk::ObjectRef pfTimeMinus30;
    zk::ObjectRef pfTrapTimePlus;
    zk::ObjectRef pfTrapTimeMinus;
    zk::ObjectRef pfFriend;
    zk::ObjectRef pfTrapFriend;
    zk::ObjectRef pfTrap;
    zk::ObjectRef pfTrapBlock;
    // Carries the MenuTop and, as its audio sources, the tunes of waves 1 to 6 and the winner.
    zk::ObjectRef menuBar;
    zk::ObjectRef Launcher;
    zk::ComponentRef<WaveImport> waveImport;

    // The battle's state, changed through the operations below.
    // The wave whose entries were spawned last; 0 before the first spawn.
    int currentWave = 0;
    // Live counted enemies: raised by spawning, lowered by kills.
    int enemyCurrent = 0;
    bool isCompleteState = false;
    bool isGameOverState = false;
    // A pending change of the countdown in seconds; 0 when none is pending.
    float timeAdjust = 0.0f;

    void VisitFields(zk::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // The battle's rules: Script/OrbitControllerRules.cpp. Each may come from a physics step
    // before this component's first frame.
    // Play runs: the launcher fires and the countdown counts.
    bool IsPlaying() const;
    // True from the kill that clears the last wave on, before this frame's step has marked the
    // level complete: a later physics step of the same frame can no longer turn it into a loss.
    bool LevelWon() const;
    // Destroying this object lowers the live-enemy count: a counted tag, except a time bonus
    // carried by an enemy, which counts with its carrier.
    static bool CountsAsKill(const zk::GameObject& target);
    // A UFO shot down, still in the scene until the frame ends: a kill counts, a time bonus
    // gives its time, a boss takes its attack with it.
    void UfoShotDown(const zk::GameObject& ufo);
    // Makes the pending change of the countdown +30 s (plus) or -30 s, replacing one not yet
    // applied, for the controller's next step, and raises the top bar's sign for it.
    void TimeBonus(bool plus);
    // A friend shot: play stops and the battle is lost, with that cause unless already lost.
    void FriendShot();
    // The countdown is used up: the battle is lost, with that cause unless already lost.
    void TimeUp();
    // The player leaves the battle: lost, without a cause. `afterBookkeeping` runs once the
    // battle has stored that loss (a life spent, a continue counted), at once when it already
    // has.
    void GiveUp(std::function<void()> afterBookkeeping);

    // The template that a wave file's name stands for, exactly as spelled; pfEnemy for any other.
    zk::ObjectRef TemplateNamed(const std::string& name) const;
    // Spawns every entry as a new copy of its template, under this object.
    void SpawnSpaceship(const std::vector<OrbitLocation>& spawnWave);
    // With an object given, every entry moves that object instead of a new copy.
    void SpawnSpaceship(const std::vector<OrbitLocation>& spawnWave, zk::GameObject* withPrefab);
    // Switches the arrow off 2 s after it is started; the scene decides whether to use it.
    static WaitingRoutine WaveAboutToStart(zk::ObjectRef pfArrow);

private:
    static constexpr int kFirstLaterWave = 2;
    static constexpr int kLastWave = 6;
    static constexpr float kFullTime = 180.0f;

    LaunchShoot& Launch() const;
    MenuTop& TopBar() const;
    int levelTotalWave() const;
    void PrepareWinnerDisplay();
    void ScalePlanet(float size);
    void ApplyTimeAdjust();
    void SwitchOffBossAttack(const std::string& tag);

    // Waves: Script/OrbitControllerWaves.cpp.
    void ReadWaves();
    void StartFreshBattle();
    void MoveSpaceships();
    void ShowCheckpointLabel();
    void WaveStartStep(int k);
    void FinalWaveStep();
    bool FinalWaveCleared() const;
    zk::GameObject& GetPrefab(const zk::GameObject& preFab);
    void MoveFriendPrefab();
    void LaunchBossAttack(int waveNumber);

    // Progress, score and analytics: Script/OrbitControllerProgress.cpp.
    void ReadProgress();
    void CheckpointManager(int checkPoint);
    void ReportLevelStart();
    void refreshGameScore(int waveNumber);
    void LevelOverStep();
    void GameOverBookkeeping();
    void GameOverWaitTime(float sec);
    void ReportLevelComplete();

    // The level-complete sequence (badge and launcher flights, winner display), run every frame
    // of the complete state: Script/OrbitControllerLevelEnd.cpp.
    void LevelCompleteStep();
    void BadgeFlight();
    void LauncherFlight();
    void playWinnerMusic();
    void ShowWinner();
    // Leaves for the level screen when the winner display's "Finish" target is touched.
    void checkButtonTouch();
    void LevelCompleteStartTime();
    void LevelCompleteGotoWinner();

    // Waves.
    std::vector<std::unique_ptr<Spaceship>> spaceshipList;
    // The wave whose UFOs are released for their final flight; 0 = none yet.
    int moveWaveToNextPosition = 0;
    bool lastWave = false;
    bool checkpointStarted = false;
    float planetSize = 0.0f;
    // Where rescued friends fly: the launcher's place at the battle's start.
    float xPosGoal = 0.0f;
    float yPosGoal = 0.0f;
    bool musicOn = false;
    BattleMusic music;

    // Progress.
    int gameScore = 0;
    int totalFriendCount = 0;
    int bestGameScore = 0;
    int checkPointNumber = 0;
    // The game-over bookkeeping has run; it runs once.
    bool showCheckpointMenu = false;
    // What GiveUp's caller does once the bookkeeping has run.
    std::function<void()> afterGiveUp;
    int levelNumber = 0;
    int lifeNumber = 0;
    int continueNumber = 0;
    zk::ObjectRef tmScoreCounter;
    bool levelCompleteReported = false;

    // Level end: start and end points of the flights, fixed at the battle's start.
    zk::Vec3 fromPosition;
    zk::Vec3 toPosition;
    zk::Vec3 arrivedPosition;
    zk::Vec3 launcherFromPosition;
    // Game time at which the current level-complete flight began; 0 until the first wait ends.
    float startTime = 0.0f;
    // World units per second, for the badge and the launcher alike.
    float speed = 4.0f;
    bool arrivedLevel = false;
    bool launcherBackToBase = false;
    // Both flights are over and the winner display is up.
    bool allDone = false;
    bool musicStarted = false;
    bool winnerWaitStarted = false;
};
