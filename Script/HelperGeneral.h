#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Engine/Core/ObjectRef.h"
#include "Engine/Core/Vec3.h"
#include "Script/Registered.h"
#include "Script/WaitingRoutine.h"

// Game-wide constants and the small helpers many screens share. Scenes whose components call
// GetTotalFriend or posHide hold one, reachable through Instance().
class HelperGeneral : public Registered<HelperGeneral> {
    ZK_COMPONENT(HelperGeneral)
public:
    // How a UFO moves while it waits at its position on the path.
    enum class OrbitBy { rotate = 0, moveX = 1, moveY = 2, idle = 3 };

    static constexpr int totalLevel = 12;
    static constexpr int level_1Friend = 7;
    static constexpr int level01Friend = 15;
    static constexpr int level02Friend = 18;
    static constexpr int level03Friend = 16;
    static constexpr int level04Friend = 21;
    static constexpr int level05Friend = 20;
    static constexpr int level06Friend = 24;
    static constexpr int level07Friend = 24;
    static constexpr int level08Friend = 26;
    static constexpr int level09Friend = 25;
    static constexpr int level10Friend = 20;
    static constexpr int level11Friend = 10;
    static constexpr int level12Friend = 15;
    static constexpr int lifeNumber = 5;
    static constexpr std::string_view stateComplete = "COMPLETED";
    static constexpr std::string_view stateGameOver = "GAMEOVER";
    static constexpr std::string_view stateNewGame = "NEWGAME";
    static constexpr std::string_view leaderBoardPlanet = "zelvik.planet";
    static constexpr int lifeTimerInterval = 1080;

    // The game service's identifier of the leaderboard of planet 1 … 12 (leaderB1 … leaderB12),
    // read from the settings asset on first use.
    static const std::string& leaderB(int planet);

    // Friends to rescue in the level; any level number outside 1 … 12 and -1 gives the previous
    // answer.
    int GetTotalFriend(int currentLevel);
    // Hides the object: switches it off, wherever it stands.
    void posHide(zk::GameObject& object) const;
    // From the screen centre to a point 0.6 world units inside the play area's top-right corner,
    // which is the same on a screen of any shape.
    static zk::Vec3 posGapToCorner();

    static WaitingRoutine showAndDestroy(zk::ObjectRef object, float sec);
    static WaitingRoutine setActiveOnOff(zk::ObjectRef object, bool OnOff, float sec);

private:
    static constexpr std::array<int, totalLevel> kPlanetFriends{
        level01Friend, level02Friend, level03Friend, level04Friend, level05Friend, level06Friend,
        level07Friend, level08Friend, level09Friend, level10Friend, level11Friend, level12Friend};
    int levelTotalFriend = 0;
};
