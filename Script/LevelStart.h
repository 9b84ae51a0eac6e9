#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/ObjectRef.h"
#include "Script/LivesScreen.h"

// The level screen, shown before a planet is played and after each play. It opens in the state
// the battle left in "GameState" (a fresh start when empty), shows the planet, the friends to
// rescue or rescued and the lives with the countdown to the next one, reports a finished play's
// score to the planet's leaderboard, and leaves through the loading screen.
//
// Every control and state picture starts outside the visible area; a face is shown by moving
// its pieces in.
class LevelStart : public LivesScreen {
    ZK_COMPONENT(LevelStart)
public:
    zk::ObjectRef pfLevelNumber;
    zk::ObjectRef pfLevelPlanet;
    zk::ObjectRef pfLevelFriend;
    zk::ObjectRef tmGameScore;
    zk::ObjectRef tmMission;
    zk::ObjectRef pfEnemy;
    zk::ObjectRef pfGameOver;
    zk::ObjectRef pfYouWin;
    zk::ObjectRef pfWinner;
    zk::ObjectRef pfLives;
    zk::ObjectRef tmLivesNumber;
    zk::ObjectRef tmLifeTimer;
    zk::ObjectRef pfLifeTimerBg;
    zk::ObjectRef pfStart;
    zk::ObjectRef pfRestart;
    zk::ObjectRef pfHome;
    zk::ObjectRef pfNext;
    // Why the battle was lost, and for a shot friend the friend bursting.
    zk::ObjectRef tmLossCause;
    // Shown with the mission on planets whose friends wait in cages.
    zk::ObjectRef tmCagesHint;
    zk::ObjectRef pfLossFriend;

    void VisitFields(zk::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // Silences the menu music and this screen's own sources, for a caller that plays an advert.
    void MuteMusicAdIsOn();

private:
    void showEndMenu(const std::string& menuState);
    void setupLifeMenu();
    void showLives();
    void showNewGame();
    void showGameOver();
    void showCompleted();
    void showLossCause();
    void reportScore();
    void checkButtonTouch();
    void ResetGameScore();
    void showAndHide(zk::ObjectRef hide, zk::ObjectRef show, int seconds);
    void SaveScoreGameCenter(int ufoCollected, const std::string& leaderBoardId);
    void addLife();
    void addLifeOnReturn();
    void creditLives(int earned);
    bool hasLives() const { return lifeNumber > 0; }

    int levelNumber = 0;
    std::string gameState;
    int gameScore = 0;
    bool menuOpened = false;
    // The countdown's working values, in 100-ns ticks of the local wall clock.
    std::int64_t lifeTimer = 0;
    std::int64_t currentTime = 0;
    std::int64_t t = 0;
};
