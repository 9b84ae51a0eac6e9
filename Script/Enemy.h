#pragma once

#include <memory>

#include "Script/OrbitLocation.h"
#include "Script/Spaceship.h"

// The UFO's life as a state machine: flying in, waiting in its pattern, stopped when its wave is
// released, flying to its final point, and switched off there. A UFO that has been shot down
// is skipped.
class Enemy : public Spaceship {
public:
    // The record of a UFO spawned now for the entry: it flies in from the entry's entry point,
    // waits at its position and leaves for its final point.
    static std::unique_ptr<Enemy> ForEntry(const OrbitLocation& entry, zk::GameObject& ufo);

    void UpdateSpaceship(int moveWaveToNextPosition) override;

private:
    // The position tests see where the previous frame left the UFO, so a UFO acts on a point
    // it has reached from the frame after reaching it.
    SpaceshipStates NextState(int moveWaveToNextPosition) const;

    SpaceshipStates spaceshipState = SpaceshipStates::InitialMove;
};
