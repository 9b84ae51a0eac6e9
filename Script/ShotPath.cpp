#include "Script/ShotPath.h"

#include <algorithm>
#include <cmath>

#include "Script/TargetMotion.h"

namespace {

// Checking once a physics step keeps the bullet's travel between checks (0.4 at 20 units/s)
// well inside the clearance a friend is given.
constexpr float kCheckInterval = 0.02f;
constexpr int kMeetingRounds = 30;
constexpr float kMeetingPrecision = 1e-4f;

// Bullets and targets touch in the plane of the battle, whatever their depth.
float PlaneDistance(zk::Vec3 a, zk::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

float PlaneDistance(zk::Vec3 point, const TargetMotion::Stretch& stretch) {
    const float dx = stretch.to.x - stretch.from.x;
    const float dy = stretch.to.y - stretch.from.y;
    const float lengthSquared = dx * dx + dy * dy;
    if (lengthSquared == 0.0f) return PlaneDistance(point, stretch.from);
    const float along =
        ((point.x - stretch.from.x) * dx + (point.y - stretch.from.y) * dy) / lengthSquared;
    return PlaneDistance(point, zk::Lerp(stretch.from, stretch.to, std::clamp(along, 0.0f, 1.0f)));
}

}  // namespace

ShotPath::ShotPath(zk::Vec3 muzzle, zk::Vec3 direction, float speed, float delay, float lifetime)
    : muzzle_(muzzle), direction_(direction), speed_(speed), delay_(delay), lifetime_(lifetime) {}

// The meeting time t solves |target(t) - muzzle| - touch = speed (t - delay); each round takes
// the flight time to where the target will be at the last guess, which settles quickly for a
// target slower than the bullet and runs away for one that is not.
std::optional<ShotPath> ShotPath::Towards(const TargetMotion& motion, zk::Vec3 muzzle, float speed,
                                          float delay, float lifetime, float touch) {
    float t = delay;
    for (int round = 0; round < kMeetingRounds; ++round) {
        const float flight = std::max(PlaneDistance(motion.At(t), muzzle) - touch, 0.0f);
        const float next = delay + flight / speed;
        const bool settled = std::fabs(next - t) < kMeetingPrecision;
        t = next;
        if (!settled) continue;
        if (t - delay > lifetime) return std::nullopt;
        const zk::Vec3 offset = motion.At(t) - muzzle;
        ShotPath path(muzzle, zk::Vec3{offset.x, offset.y, 0.0f}.Normalized(), speed, delay,
                      lifetime);
        path.meetingTime_ = t;
        return path;
    }
    return std::nullopt;
}

zk::Vec3 ShotPath::At(float seconds) const {
    return muzzle_ + direction_ * (speed_ * std::max(seconds - delay_, 0.0f));
}

bool ShotPath::Passes(const TargetMotion& motion, float clearance) const {
    const float end = delay_ + lifetime_;
    for (float t = 0.0f; t <= end; t += kCheckInterval) {
        if (PlaneDistance(At(t), motion.Within(t)) < clearance) return true;
    }
    return false;
}
