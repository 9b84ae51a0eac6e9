#pragma once

#include <optional>

#include "Engine/Core/Vec3.h"

class TargetMotion;

// The flight of a bullet about to be fired: from the muzzle, straight along a direction at a
// constant speed, setting off `delay` seconds from now (the frame that makes it) and gone
// `lifetime` seconds later. Times are seconds from now.
class ShotPath {
public:
    ShotPath(zk::Vec3 muzzle, zk::Vec3 direction, float speed, float delay, float lifetime);

    // The direction and time at which a bullet from `muzzle` meets a target moving as `motion`
    // says, meeting being the moment the bullet comes within `touch` of the target's centre;
    // none when it cannot within `lifetime` (too far, or too fast to catch).
    static std::optional<ShotPath> Towards(const TargetMotion& motion, zk::Vec3 muzzle, float speed,
                                           float delay, float lifetime, float touch);

    zk::Vec3 At(float seconds) const;
    // When the bullet meets the target it was aimed at by Towards.
    float meetingTime() const { return meetingTime_; }
    zk::Vec3 direction() const { return direction_; }
    // Whether the bullet, at any moment of its life, comes within `clearance` of where a target
    // moving as `motion` says may be (TargetMotion::Within).
    bool Passes(const TargetMotion& motion, float clearance) const;

private:
    zk::Vec3 muzzle_;
    zk::Vec3 direction_;
    float speed_;
    float delay_;
    float lifetime_;
    float meetingTime_ = 0.0f;
};
