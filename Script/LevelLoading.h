#pragma once

#include <string>

#include "Engine/Core/Component.h"

// The loading screen: opens the scene of the stored level a moment after it appears. Every
// screen that starts a battle or goes home passes through it.
class LevelLoading : public zk::Component {
    ZK_COMPONENT(LevelLoading)
public:
    static constexpr float kDelaySeconds = 0.1f;

    void Start() override;
    void DelaySceneLoad(float sec);

    // "Scene_1" for the extra level -1, otherwise "Scene" and the number (0 is the home scene).
    static std::string SceneNameFor(int levelNumber);

private:
    int levelNumber = 0;
};
