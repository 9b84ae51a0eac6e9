#include "Script/Tags.h"

#include <algorithm>
#include <array>

bool Tags::IsCountedEnemy(std::string_view tag) {
    static constexpr std::array kCounted{Enemy,          EnemyTrapFriend, EnemyTimePlus,
                                         EnemyTimeMinus, EnemyBoss,       EnemyBossPower};
    return std::find(kCounted.begin(), kCounted.end(), tag) != kCounted.end();
}
