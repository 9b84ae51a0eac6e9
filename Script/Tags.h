#pragma once

#include <string_view>

namespace zk {
class GameObject;
}

// The object tags by which the game's components find or recognise one another's objects. The
// project's tag list (ProjectSettings.json) must hold each of them.
class Tags {
public:
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view GameController = "GameController";
    static constexpr std::string_view Music = "Music";
    static constexpr std::string_view Enemy = "Enemy";
    static constexpr std::string_view EnemyTrapFriend = "EnemyTrapFriend";
    static constexpr std::string_view EnemyTimePlus = "EnemyTimePlus";
    static constexpr std::string_view EnemyTimeMinus = "EnemyTimeMinus";
    static constexpr std::string_view EnemyBoss = "EnemyBoss";
    static constexpr std::string_view EnemyBossPower = "EnemyBossPower";
    static constexpr std::string_view Friend = "Friend";
    static constexpr std::string_view FriendTrap = "FriendTrap";
    static constexpr std::string_view TutorialFriend = "TutorialFriend";
    static constexpr std::string_view HitEffect = "HitEffect";
    static constexpr std::string_view BossAttack = "BossAttack";
    static constexpr std::string_view BossPowerAttack = "BossPowerAttack";
    static constexpr std::string_view Finish = "Finish";
    static constexpr std::string_view Continue = "Continue";
    static constexpr std::string_view Next = "Next";
    static constexpr std::string_view Restart = "Restart";
    static constexpr std::string_view AdVideo = "AdVideo";

    // Objects with these tags hold their wave open until they are shot down.
    static bool IsCountedEnemy(std::string_view tag);
    // The object has a parent and the parent carries the tag.
    static bool ParentTagged(const zk::GameObject& object, std::string_view tag);
};
