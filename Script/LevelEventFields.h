#pragma once

// Field names of the analytics level events the battle sends.
class LevelEventFields {
public:
    static constexpr const char* LevelNumber = "Level number";
    static constexpr const char* LifeNumber = "Life number";
    static constexpr const char* CheckpointNumber = "Checkpoint number";
    static constexpr const char* GameScore = "Game score";
    static constexpr const char* BestScore = "Best score";
};
