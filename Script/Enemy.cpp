#include "Script/Enemy.h"

#include "Engine/Core/GameObject.h"

void Enemy::UpdateSpaceship(int moveWaveToNextPosition) {
    if (!pfSpaceship) return;
    spaceshipState = NextState(moveWaveToNextPosition);
    DoAction(spaceshipState);
}

Spaceship::SpaceshipStates Enemy::NextState(int moveWaveToNextPosition) const {
    const bool released = waveNumber == moveWaveToNextPosition && waveNumber >= 1;
    const auto at = [this](zk::Vec3 point) {
        return zk::SamePoint(pfSpaceship->transform().position(), point);
    };
    switch (spaceshipState) {
        case SpaceshipStates::InitialMove:
            return at(arrivedPosition) ? SpaceshipStates::MoveToPosition : spaceshipState;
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
