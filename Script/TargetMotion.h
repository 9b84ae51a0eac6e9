#pragma once

#include "Engine/Core/Vec3.h"

namespace zk {
class GameObject;
}

// Where a target will be a little later, judged from how it moves now: turning about its
// waiting pattern's axis, or going straight on at the velocity last seen.
class TargetMotion {
public:
    static TargetMotion Straight(zk::Vec3 position, zk::Vec3 velocity);
    // Turning about the line through `point` along `axis` (any length but zero).
    static TargetMotion Turning(zk::Vec3 position, zk::Vec3 point, zk::Vec3 axis,
                                float degreesPerSecond);
    // The motion of a UFO that moved by `lastStep` in the last frame, of `frameSeconds`. Its
    // pattern (a GroupMovement on it or above it) is believed only where it explains that
    // step: a UFO flying in or out is moved along a line whatever its pattern says.
    static TargetMotion Of(const zk::GameObject& target, zk::Vec3 lastStep, float frameSeconds);

    // The position `seconds` from now.
    zk::Vec3 At(float seconds) const;

    // The stretch that holds the target `seconds` from now, allowing for changes of speed: a
    // pattern is followed exactly, but a UFO on a straight flight may stop, or speed up as one
    // flying home does (up to kSpeedUp times the speed seen).
    struct Stretch {
        zk::Vec3 from;
        zk::Vec3 to;
    };
    static constexpr float kSpeedUp = 3.0f;
    Stretch Within(float seconds) const;

    // Following its waiting pattern rather than a straight flight.
    bool turning() const;

private:
    zk::Vec3 position_;
    zk::Vec3 velocity_;
    zk::Vec3 point_;
    zk::Vec3 axis_;
    float degreesPerSecond_ = 0.0f;
};
