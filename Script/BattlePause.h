#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectRef.h"

class OrbitController;

// The battle's pause. Its top-bar control "pfPause", the Escape and P keys, and the application
// going to the background (a hidden page, a window losing focus) open a board that holds the
// battle still, game time at a scale of 0, so that the countdown, every UFO and every routine
// wait. The board stays up when the application comes back. "pfResume" (or Escape, P) goes on;
// "pfPauseHome" leaves as a lost battle: the battle's own game-over bookkeeping runs (a life
// spent, a continue counted, the checkpoint as it stands), then the home screen opens instead
// of the level screen.
class BattlePause : public zk::Component {
    ZK_COMPONENT(BattlePause)
public:
    zk::ObjectRef pfPause;
    zk::ObjectRef pfBoard;
    // The battle controller's object.
    zk::ObjectRef orbitManager;

    // While the board is up, and in the frame a pause control acts, a press fires no bullet.
    static bool HoldsFire();

    void VisitFields(zk::FieldVisitor& v) override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void placePauseControl();
    bool Playing() const;
    OrbitController& Battle() const;
    void Open();
    void Resume();
    void LeaveForHome();
    void GoHome();
    static void Acted();

    bool leaving = false;
};
