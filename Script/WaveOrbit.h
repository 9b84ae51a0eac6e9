#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Core/RunState.h"
#include "Script/OrbitLocation.h"

// The wave tables of the battle being played, by wave number. They are filled from the
// planet's wave file when its battle starts and keep their content until the next file is read
// or the run ends.
class WaveOrbit {
public:
    // The UFOs of each wave, in file order.
    static std::map<int, std::vector<OrbitLocation>>& OrbitWaves() { return Tables().orbitWaves; }
    // Friend lines from the start of the file up to the last friend line of the wave; a wave
    // without friend lines has no entry.
    static std::map<int, int>& WaveFriends() { return Tables().waveFriends; }
    // The tag of the wave's boss line, "EnemyBoss" or "EnemyBossPower".
    static std::map<int, std::string>& EnemyBoss() { return Tables().enemyBoss; }

    // Empties the tables, as reading a wave file starts.
    static void Clear() { Tables() = {}; }

private:
    struct Run {
        std::map<int, std::vector<OrbitLocation>> orbitWaves;
        std::map<int, int> waveFriends;
        std::map<int, std::string> enemyBoss;
    };
    static Run& Tables() { return zk::RunState::Current().part<Run>(); }
};
