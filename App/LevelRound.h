#pragma once

#include <cstddef>
#include <optional>
#include <vector>

// --levels: battles played in turn, over and over, in one run (soak runs, demonstrations).
// Before the first frame the first level is stored, for the loading screen to open its battle.
// Each time the level screen that follows a battle has shown for a second, the next level of the
// list is stored with the lives topped up, and the loading screen opens its battle, as the level
// screen's own Next does; after the last level the list starts again. Each level opened is
// logged as "levels: round R, level N". The level screen is the round's: a built-in player is
// not to touch it meanwhile.
class LevelRound {
public:
    explicit LevelRound(std::vector<int> levels);

    // Before every frame. True while the level screen shows, when nothing else is to act on it.
    bool Step();

private:
    void Open(std::size_t index);

    std::vector<int> levels_;
    std::size_t current_ = 0;
    long long round_ = 1;
    bool started_ = false;
    // Game time at which the level screen was first seen.
    std::optional<double> shownSince_;
};
