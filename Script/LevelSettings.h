#pragma once

#include "Script/Registered.h"

// The per-battle-scene values the battle controller reads, reachable through Instance(): the
// level settings of the scene created last.
class LevelSettings : public Registered<LevelSettings> {
    ZK_COMPONENT(LevelSettings)
public:
    // The scene's planet, for the scene's own record; the game takes the planet from the
    // stored "LevelNumber" instead.
    int levelNumber = 1;
    int levelTotalWave = 6;

    void VisitFields(zk::FieldVisitor& v) override;
};
