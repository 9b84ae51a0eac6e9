/*
 * Places a UFO by pure arithmetic on its wave line and the time since spawning, and measures
 * whether a shot passes clear of bystanders. The flight in runs straight from the from-point to
 * the to-point; the waiting pattern then starts at angle zero, which is the to-point itself, so
 * the path has no jump on arrival. Nothing is kept between calls.
 */
#include "Tests/Levels/WaveMotion.h"

#include <cmath>
#include <numbers>

double FlightSeconds(const WaveLine& line) {
    return std::hypot(line.toX - line.fromX, line.toY - line.fromY) / line.speed;
}

Spot PositionAt(const WaveLine& line, double seconds, double degreesPerSecond) {
    const double flight = FlightSeconds(line);
    if (seconds < flight) {
        // For times from zero up, passing the test above means flight is positive, so this
        // division is sound and t stays below 1.
        const double t = seconds / flight;
        return {line.fromX + (line.toX - line.fromX) * t, line.fromY + (line.toY - line.fromY) * t};
    }
    // Two seconds after arrival at 90 degrees per second give pi, or -pi for a negative sense; a
    // sense of zero turns the positive way.
    const double turn = (seconds - flight) * degreesPerSecond * std::numbers::pi / 180.0 *
                        (line.sense < 0 ? -1.0 : 1.0);
    if (line.movement == "rotate") {
        const double dx = line.toX;
        const double dy = line.toY - line.centre;
        return {dx * std::cos(turn) - dy * std::sin(turn),
                line.centre + dx * std::sin(turn) + dy * std::cos(turn)};
    }
    if (line.movement == "moveX") {
        return {line.centre + (line.toX - line.centre) * std::cos(turn), line.toY};
    }
    if (line.movement == "moveY") {
        return {line.toX, line.centre + (line.toY - line.centre) * std::cos(turn)};
    }
    return {line.toX, line.toY};
}

bool LaneIsClear(Spot launcher, Spot target, const std::vector<Spot>& friends, double clearance) {
    const double length = std::hypot(target.x - launcher.x, target.y - launcher.y);
    const double ux = (target.x - launcher.x) / length;
    const double uy = (target.y - launcher.y) / length;
    for (const Spot& f : friends) {
        const double fx = f.x - launcher.x;
        const double fy = f.y - launcher.y;
        const double along = fx * ux + fy * uy;
        const double across = std::abs(fx * uy - fy * ux);
        // A friend behind the launcher is measured to the launcher itself, since the bullet never
        // goes back there. Nothing limits the far end, because the bullet flies on past the
        // target.
        const double nearest = along >= 0 ? across : std::hypot(fx, fy);
        // A distance exactly equal to the clearance still passes.
        if (nearest < clearance) return false;
    }
    return true;
}
