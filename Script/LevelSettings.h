#pragma once

#include "Engine/Core/Component.h"

// The per-battle-scene values the battle controller reads, reachable through Instance(): the
// level settings of the scene created last.
class LevelSettings : public zk::Component {
    ZK_COMPONENT(LevelSettings)
public:
    // The scene's planet, for the scene's own record; the game takes the planet from the
    // stored "LevelNumber" instead.
    int levelNumber = 1;
    int levelTotalWave = 6;

    // Throws zk::NullReference while no level settings are registered.
    static LevelSettings& Instance();

    ~LevelSettings() override;
    void VisitFields(zk::FieldVisitor& v) override;
    void Awake() override;

private:
    static inline LevelSettings* instance_ = nullptr;
};
