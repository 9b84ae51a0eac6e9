#pragma once

#include "Engine/Core/Component.h"

// A screen that shows the lives: the home and level screens. They share one rule for the
// application's pause, resume and quit, LifeClock::SaveOnExit of the lives last read.
class LivesScreen : public zk::Component {
public:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

protected:
    int lifeNumber = 0;
};
