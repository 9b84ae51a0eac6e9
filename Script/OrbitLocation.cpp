/*
 * Fills in one spawn entry field by field, storing each value as given, with no range check; the
 * shorter constructor delegates to the longer one, so both set every field.
 */
#include "Script/OrbitLocation.h"

// For an entry without a final point of its own: the final point becomes (0, 0), which later code
// cannot tell from one given as (0, 0).
OrbitLocation::OrbitLocation(zk::ObjectRef preFabIn, int waveNumberIn, float xFromPosIn,
                             float yFromPosIn, float xToPosIn, float yToPosIn, float speedMoveIn,
                             HelperGeneral::OrbitBy orbitActionIn, float orbitPositionIn,
                             int orbitDirectionIn)
    : OrbitLocation(preFabIn, waveNumberIn, xFromPosIn, yFromPosIn, xToPosIn, yToPosIn, speedMoveIn,
                    orbitActionIn, orbitPositionIn, orbitDirectionIn, 0.0f, 0.0f) {}

// MoveFriendPrefab uses this form with start and end both at the friend's position.
OrbitLocation::OrbitLocation(zk::ObjectRef preFabIn, int waveNumberIn, float xFromPosIn,
                             float yFromPosIn, float xToPosIn, float yToPosIn, float speedMoveIn,
                             HelperGeneral::OrbitBy orbitActionIn, float orbitPositionIn,
                             int orbitDirectionIn, float xFinalPosIn, float yFinalPosIn)
    : preFab(preFabIn),
      waveNumber(waveNumberIn),
      xFromPos(xFromPosIn),
      yFromPos(yFromPosIn),
      xToPos(xToPosIn),
      yToPos(yToPosIn),
      speedMove(speedMoveIn),
      orbitAction(orbitActionIn),
      orbitPosition(orbitPositionIn),
      orbitDirection(orbitDirectionIn),
      xFinalPos(xFinalPosIn),
      yFinalPos(yFinalPosIn) {}
