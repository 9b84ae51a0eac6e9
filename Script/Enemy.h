#pragma once

#include "Script/Spaceship.h"

// The UFO's life as a state machine: flying in, waiting in its pattern, stopped when its wave is
// released, flying to its final point, and switched off there. A UFO that has been shot down
// is skipped.
class Enemy : public Spaceship {
public:
    void UpdateSpaceship(int moveWaveToNextPosition) override;

private:
    // The position tests see where the previous frame left the UFO, so a UFO acts on a point
    // it has reached from the frame after reaching it.
    SpaceshipStates NextState(int moveWaveToNextPosition) const;

    SpaceshipStates spaceshipState = SpaceshipStates::InitialMove;
};
