#pragma once

#include <vector>

#include "Tests/Levels/LevelWaves.h"

struct Spot {
    double x = 0;
    double y = 0;
};

// Where the UFO of a wave line is, `seconds` after its wave was spawned: on the straight flight
// in at its speed, then in its waiting pattern turning at `degreesPerSecond` (circling the
// point (0, centre), swinging about the upright line x = centre or the level line y = centre as
// seen on the screen, or standing still).
Spot PositionAt(const WaveLine& line, double seconds, double degreesPerSecond);

// Seconds of the flight in.
double FlightSeconds(const WaveLine& line);

// Whether a bullet fired from `launcher` straight at `target`, flying on past it, keeps at least
// `clearance` from every one of `friends` over its whole path.
bool LaneIsClear(Spot launcher, Spot target, const std::vector<Spot>& friends, double clearance);
