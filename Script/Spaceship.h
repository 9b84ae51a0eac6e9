#pragma once

#include "Engine/Core/ObjectRef.h"
#include "Engine/Core/Vec3.h"
#include "Script/HelperGeneral.h"

class GroupMovement;

// The movement record of one UFO: its flight in from its entry point to its position, its
// waiting pattern there, and its final flight. The battle controller advances every record once
// a frame; Enemy holds the state machine that chooses which movement runs.
class Spaceship {
public:
    Spaceship() = default;
    Spaceship(const Spaceship&) = delete;
    Spaceship& operator=(const Spaceship&) = delete;
    virtual ~Spaceship() = default;

    // Advances the UFO by one frame. `moveWaveToNextPosition` is the wave whose UFOs are to
    // leave, 0 while none is.
    virtual void UpdateSpaceship(int moveWaveToNextPosition);

    // Share of a straight flight of `length` covered after `elapsed` seconds at `speed`, within
    // 0 … 1. A flight of no length is over at once, even before any time has passed.
    static float FlightFraction(float elapsed, float speed, float length);

    zk::ObjectRef pfSpaceship;
    // Game time at which the flight in began.
    float startTime = 0.0f;
    float journeyLength = 0.0f;
    zk::Vec3 fromPosition;
    zk::Vec3 toPosition;
    zk::Vec3 arrivedPosition;
    float speed = 0.0f;
    // Measured afresh every frame of the final flight, from wherever the UFO is.
    float journeyLength2 = 0.0f;
    zk::Vec3 fromPosition2;
    zk::Vec3 toPosition2;
    zk::Vec3 arrivedPosition2;
    float orbitPosition = 0.0f;
    int orbitDirection = 0;
    HelperGeneral::OrbitBy orbitAction = HelperGeneral::OrbitBy::rotate;
    int waveNumber = 0;

protected:
    enum class SpaceshipStates {
        InitialMove = 0,
        MoveToPosition = 1,
        MoveToNextPosition = 2,
        MoveToFinalPosition = 3,
        IdlePosition = 4,
        ArrivedPosition = 5,
    };

    // The movement of one state for this frame.
    void DoAction(SpaceshipStates spaceshipState);

private:
    GroupMovement& Pattern() const;
    void SetPattern(HelperGeneral::OrbitBy action) const;
    void StopPattern() const;

    // Game time at which the UFO stopped waiting.
    float startTime2 = 0.0f;
};
