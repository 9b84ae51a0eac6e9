/*
 * Builds a UFO's movement record from a path entry and steps it through its states. Each update
 * first picks the next state from the UFO's position and the released wave number, then carries
 * out the action of that new state, so a change takes effect in the same frame. At most one
 * transition happens per update.
 */
#include "Script/Enemy.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

std::unique_ptr<Enemy> Enemy::ForEntry(const OrbitLocation& entry, zk::GameObject& ufo) {
    auto ship = std::make_unique<Enemy>();
    ship->pfSpaceship = &ufo;
    ship->waveNumber = entry.waveNumber;
    ship->fromPosition = {entry.xFromPos, entry.yFromPos, 0.0f};
    ship->toPosition = {entry.xToPos, entry.yToPos, 0.0f};
    ship->startTime = zk::Time::time();
    // The start time, length and speed are set together here, so the record has to be made at the
    // moment the UFO appears.
    ship->journeyLength = zk::Distance(ship->fromPosition, ship->toPosition);
    ship->arrivedPosition = ship->toPosition;
    ship->fromPosition2 = ship->toPosition;
    ship->toPosition2 = {entry.xFinalPos, entry.yFinalPos, 0.0f};
    ship->arrivedPosition2 = ship->toPosition2;
    ship->speed = entry.speedMove;
    ship->orbitAction = entry.orbitAction;
    ship->orbitPosition = entry.orbitPosition;
    ship->orbitDirection = entry.orbitDirection;
    return ship;
}

void Enemy::UpdateSpaceship(int moveWaveToNextPosition) {
    if (!pfSpaceship) return;
    spaceshipState = NextState(moveWaveToNextPosition);
    DoAction(spaceshipState);
}

Spaceship::SpaceshipStates Enemy::NextState(int moveWaveToNextPosition) const {
    // A wave number below 1 is never released, so such a UFO keeps waiting even when the argument
    // is also 0.
    const bool released = waveNumber == moveWaveToNextPosition && waveNumber >= 1;
    const auto at = [this](zk::Vec3 point) {
        return zk::SamePoint(pfSpaceship->transform().position(), point);
    };
    switch (spaceshipState) {
        case SpaceshipStates::InitialMove:
            return at(arrivedPosition) ? SpaceshipStates::MoveToPosition : spaceshipState;
        // Release is tested twice. If wave 2 is released in frame n, the state becomes
        // IdlePosition, in n+1 MoveToNextPosition, and only in n+2, if the argument is still 2,
        // ArrivedPosition. The number must therefore stay in place across those frames or the UFO
        // stays in MoveToNextPosition.
        case SpaceshipStates::MoveToPosition:
            return released ? SpaceshipStates::IdlePosition : spaceshipState;
        case SpaceshipStates::MoveToNextPosition:
            return released ? SpaceshipStates::ArrivedPosition : spaceshipState;
        case SpaceshipStates::MoveToFinalPosition:
            return spaceshipState;
        case SpaceshipStates::IdlePosition:
            return SpaceshipStates::MoveToNextPosition;
        case SpaceshipStates::ArrivedPosition:
            return at(arrivedPosition2) ? SpaceshipStates::MoveToFinalPosition : spaceshipState;
    }
    return spaceshipState;
}
