#pragma once

#include <string>

// Whether a planet's battle holds friends in cages, read from its wave file: a line naming the
// trap that holds a friend ("pfTrapFriend"). The level screen tells a newcomer to shoot the
// cages before the battle, which nothing in the battle itself says.
class CagedFriends {
public:
    static constexpr const char* kTemplateName = "pfTrapFriend";

    // The wave file of a level, as its battle scene names it: "Waves/Level05.txt" for planet 5,
    // "Waves/Level_1.txt" for the extra level.
    static std::string WaveFileOf(int level);
    // False for a level without a wave file, and, with an error line naming it, for one whose
    // file cannot be read.
    static bool OnPlanet(int level);
};
