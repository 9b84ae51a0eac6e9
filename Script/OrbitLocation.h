#pragma once

#include "Engine/Core/ObjectRef.h"
#include "Script/HelperGeneral.h"

// One UFO to spawn: the template to copy (or, for flights made during play, the object to move),
// its wave, its flight in, its waiting pattern and its final point. Positions are world
// coordinates in the plane z = 0.
class OrbitLocation {
public:
    OrbitLocation() = default;
    OrbitLocation(zk::ObjectRef preFab, int waveNumber, float xFromPos, float yFromPos,
                  float xToPos, float yToPos, float speedMove, HelperGeneral::OrbitBy orbitAction,
                  float orbitPosition, int orbitDirection);
    OrbitLocation(zk::ObjectRef preFab, int waveNumber, float xFromPos, float yFromPos,
                  float xToPos, float yToPos, float speedMove, HelperGeneral::OrbitBy orbitAction,
                  float orbitPosition, int orbitDirection, float xFinalPos, float yFinalPos);

    zk::ObjectRef preFab;
    int waveNumber = 0;
    float xFromPos = 0.0f;
    float yFromPos = 0.0f;
    float xToPos = 0.0f;
    float yToPos = 0.0f;
    float speedMove = 0.0f;
    HelperGeneral::OrbitBy orbitAction = HelperGeneral::OrbitBy::rotate;
    // The centre of the waiting pattern: its y for rotate and moveY, its x for moveX.
    float orbitPosition = 0.0f;
    // The sign gives the turning sense of the waiting pattern.
    int orbitDirection = 0;
    float xFinalPos = 0.0f;
    float yFinalPos = 0.0f;
};
