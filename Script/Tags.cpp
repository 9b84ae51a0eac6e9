/*
 * Answers questions about tags by comparing them with a fixed list or with the tag of an object's
 * parent.
 */
#include "Script/Tags.h"

#include <algorithm>
#include <array>

#include "Engine/Core/GameObject.h"

bool Tags::IsCountedEnemy(std::string_view tag) {
    static constexpr std::array kCounted{Enemy,          EnemyTrapFriend, EnemyTimePlus,
                                         EnemyTimeMinus, EnemyBoss,       EnemyBossPower};
    return std::find(kCounted.begin(), kCounted.end(), tag) != kCounted.end();
}

bool Tags::ParentTagged(const zk::GameObject& object, std::string_view tag) {
    const zk::Transform* parent = object.transform().parent();
    // Looks one level up and no further; an object without a parent gives false.
    return parent && parent->gameObject().CompareTag(tag);
}
