/*
 * Keeps the facts of the UFO templates in a compile-time table and looks them up by exact name.
 */
#include "Tests/Levels/WaveTemplateFacts.h"

#include <array>

namespace {

constexpr double kUfo = 0.55;
constexpr double kCage = 0.75;

// The table lives for the whole program, so the pointers FindWaveTemplate hands out stay valid and
// need no freeing.
constexpr std::array<WaveTemplateFacts, 15> kTemplates{{
    {"pfEnemy", "Enemy", 1, kUfo},
    {"pfEnemy2", "Enemy", 2, kUfo},
    {"pfEnemy3", "Enemy", 3, kUfo},
    {"pfEnemy4", "Enemy", 4, kUfo},
    {"pfEnemy5", "Enemy", 5, kUfo},
    {"pfEnemyBoss1", "EnemyBoss", 8, 1.2},
    {"pfEnemyBossPower1", "EnemyBossPower", 12, 1.5},
    {"pfTimePlus30", "EnemyTimePlus", 1, kUfo},
    {"pfTimeMinus30", "EnemyTimeMinus", 1, kUfo},
    {"pfTrapTimePlus", "EnemyTimePlus", 2, kCage},
    {"pfTrapTimeMinus", "EnemyTimeMinus", 2, kCage},
    {"pfFriend", "Friend", 0, kUfo},
    {"pfTrapFriend", "EnemyTrapFriend", 2, kCage},
    {"pfTrap", "Enemy", 2, kCage},
    {"pfTrapBlock", "Enemy", 3, kCage},
}};

}  // namespace

const WaveTemplateFacts* FindWaveTemplate(std::string_view name) {
    // A linear scan, so the rows may stand in any order, but a repeated name would hide its later
    // row.
    for (const WaveTemplateFacts& facts : kTemplates) {
        if (facts.name == name) return &facts;
    }
    return nullptr;
}
