#pragma once

#include <map>
#include <string>
#include <vector>

#include "Script/OrbitLocation.h"

// The wave tables of the battle being played, by wave number. They are filled from the
// planet's wave file when its battle starts and keep their content until the next file is read.
class WaveOrbit {
public:
    // The UFOs of each wave, in file order.
    static inline std::map<int, std::vector<OrbitLocation>> OrbitWaves;
    // Friend lines from the start of the file up to the last friend line of the wave; a wave
    // without friend lines has no entry.
    static inline std::map<int, int> WaveFriends;
    // The tag of the wave's boss line, "EnemyBoss" or "EnemyBossPower".
    static inline std::map<int, std::string> EnemyBoss;

    static void Clear() {
        OrbitWaves.clear();
        WaveFriends.clear();
        EnemyBoss.clear();
    }
};
