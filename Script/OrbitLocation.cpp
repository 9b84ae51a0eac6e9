#include "Script/OrbitLocation.h"

OrbitLocation::OrbitLocation(zk::ObjectRef preFab, int waveNumber, float xFromPos, float yFromPos,
                             float xToPos, float yToPos, float speedMove,
                             HelperGeneral::OrbitBy orbitAction, float orbitPosition,
                             int orbitDirection)
    : OrbitLocation(preFab, waveNumber, xFromPos, yFromPos, xToPos, yToPos, speedMove, orbitAction,
                    orbitPosition, orbitDirection, 0.0f, 0.0f) {}

OrbitLocation::OrbitLocation(zk::ObjectRef preFab, int waveNumber, float xFromPos, float yFromPos,
                             float xToPos, float yToPos, float speedMove,
                             HelperGeneral::OrbitBy orbitAction, float orbitPosition,
                             int orbitDirection, float xFinalPos, float yFinalPos)
    : preFab(preFab),
      waveNumber(waveNumber),
      xFromPos(xFromPos),
      yFromPos(yFromPos),
      xToPos(xToPos),
      yToPos(yToPos),
      speedMove(speedMove),
      orbitAction(orbitAction),
      orbitPosition(orbitPosition),
      orbitDirection(orbitDirection),
      xFinalPos(xFinalPos),
      yFinalPos(yFinalPos) {}
