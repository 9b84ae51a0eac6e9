#pragma once

#include <string_view>

// What the wave files rely on each of the fifteen UFO templates being (docs/LEVELS.md): the
// tag that decides how a line counts, the hit points a player must shoot away, and half the
// drawn width.
struct WaveTemplateFacts {
    std::string_view name;
    std::string_view tag;
    int hitPoints;
    double radius;

    // Counts in the wave's friend total: a friend, or a trap holding one.
    bool friendLine() const { return tag == "Friend" || tag == "EnemyTrapFriend"; }
    // Holds its wave open until shot down.
    bool counted() const { return tag != "Friend"; }
    bool boss() const { return tag == "EnemyBoss" || tag == "EnemyBossPower"; }
    bool takesTime() const { return tag == "EnemyTimeMinus"; }
};

// The facts of a template name; nullptr for a name that is not one of the fifteen.
const WaveTemplateFacts* FindWaveTemplate(std::string_view name);
