#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectRef.h"

class OrbitController;

// The battle's top bar: the countdown in the top-right corner and the rescued-friends score in
// the top-left one. It counts the level's time down while play runs, raises the game over when
// the time is used up and flashes a sign for each time bonus. Its object carries the level's
// tunes, which it exempts from the sound-effects setting. Once play stops it offers the
// checkpoint menu after a game over past a checkpoint, and answers its two buttons.
class MenuTop : public zk::Component {
    ZK_COMPONENT(MenuTop)
public:
    static constexpr int kMostContinues = 5;

    zk::ObjectRef Launcher;
    // The battle controller's object.
    zk::ObjectRef orbitManager;
    // Seconds of level time left.
    float Timer = 180.0f;
    // Raised by the battle controller's time bonus for a time-bonus or time-penalty UFO; not
    // set in scenes.
    bool TimerPlusHit = false;
    bool TimerMinusHit = false;
    zk::ObjectRef tmDuration;
    zk::ObjectRef pfScoreBoard1;
    zk::ObjectRef pfShotTimePlus;
    zk::ObjectRef pfShotTimeMinus;
    zk::ObjectRef pfScoreBoard2;
    zk::ObjectRef pfGoal;
    // The score text, written by the battle controller.
    zk::ObjectRef tmScore;
    // A flash over the score, shown for a moment when the score changes.
    zk::ObjectRef pfScoreEffect;

    // The checkpoint menu.
    zk::ObjectRef LevelEndBg;
    zk::ObjectRef pfBoard;
    zk::ObjectRef pfClose;
    zk::ObjectRef tmLivesMinus;
    zk::ObjectRef pfLives;
    zk::ObjectRef tmLivesNumber;
    zk::ObjectRef tmContinue;
    zk::ObjectRef pfCheckpoint;
    zk::ObjectRef tmContinueNumber;
    // Why the battle was lost, as the level screen says it.
    zk::ObjectRef tmLossCause;

    // Touches on the menu count only once it has been up this long: a finger still tapping at
    // the UFOs when it appears must not spend a continue.
    static constexpr float kTouchDelaySeconds = 0.5f;

    void VisitFields(zk::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // Places the countdown and the score in the top corners of the camera's view, the bonus
    // signs hidden.
    void SetupMenu();
    // Shows the checkpoint menu after `sec` seconds, silences the tunes and stops the boss
    // attacks.
    void ShowCheckpointMenu(float sec);
    void CheckpointMenu();
    void MuteMusicSoundEffect();
    // "Continue" resumes the battle at its checkpoint; "pfClose" gives the checkpoint up. Only
    // touches that begin kTouchDelaySeconds or more after the menu showed count.
    void checkButtonTouch();

    // Whole minutes and seconds, two digits each: "03:00".
    static std::string CountdownText(float seconds);

private:
    // The corners follow the view: a window made narrower or wider during the battle moves them.
    void PlaceBoards();
    bool ScreenResized() const;
    void CheckpointMenuStep();
    bool CheckpointMenuOffered() const;
    void FlashBonusSigns();
    OrbitController& Battle() const;

    int levelNumber = 0;
    int lifeNumber = 0;
    std::string checkPointLabel;
    int continueNumber = 0;
    bool menuOpened = false;
    float menuOpenedAt = 0.0f;
    // A showing is scheduled; one is enough, as showing twice gives the same menu.
    bool menuPending = false;
    int placedWidth = 0;
    int placedHeight = 0;
};
