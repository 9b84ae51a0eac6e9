/*
 * Predicts a target's position from its last step and the GroupMovement that may be steering it.
 * Of builds both a straight and a turning motion and keeps the turning one if it reproduces the
 * step just seen. At and Within then answer from whichever was kept.
 */
#include "Script/TargetMotion.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Quat.h"
#include "Script/GroupMovement.h"

namespace {

// How far a pattern's account of the last step may miss what was seen: float noise and the
// UFO's own turning, far below a UFO's size.
constexpr float kPatternTolerance = 0.02f;

const GroupMovement* PatternOf(const zk::GameObject& target) {
    // The search starts at the target itself and climbs, so the nearest pattern wins.
    for (const zk::Transform* t = &target.transform(); t; t = t->parent()) {
        if (const auto* pattern = t->gameObject().GetComponent<GroupMovement>()) return pattern;
    }
    return nullptr;
}

}  // namespace

TargetMotion TargetMotion::Straight(zk::Vec3 position, zk::Vec3 velocity) {
    TargetMotion motion;
    motion.position_ = position;
    motion.velocity_ = velocity;
    return motion;
}

TargetMotion TargetMotion::Turning(zk::Vec3 position, zk::Vec3 point, zk::Vec3 axis,
                                   float degreesPerSecond) {
    TargetMotion motion;
    motion.position_ = position;
    motion.point_ = point;
    motion.axis_ = axis;
    motion.degreesPerSecond_ = degreesPerSecond;
    return motion;
}

TargetMotion TargetMotion::Of(const zk::GameObject& target, zk::Vec3 lastStep, float frameSeconds) {
    const zk::Vec3 position = target.transform().position();
    // The step is divided by the frame's length, which must therefore not be zero.
    const TargetMotion straight = Straight(position, lastStep / frameSeconds);
    const GroupMovement* pattern = PatternOf(target);
    if (!pattern) return straight;
    const zk::Vec3 axis{pattern->AxisX_moveUpDown, pattern->AxisY_moveLeftRight,
                        pattern->AxisZ_rotate};
    if (axis.SqrMagnitude() == 0.0f) return straight;
    const TargetMotion turning = Turning(position, {pattern->MidPointX, pattern->MidPointY, 0.0f},
                                         axis, pattern->rotateSpeed);
    const zk::Vec3 seenBefore = position - lastStep;
    // Turns the target back by one frame and compares that with where it was. At 2 units from the
    // axis, 90 degrees per second over 0.02 seconds is a step of about 0.063, so a UFO that stood
    // still misses the tolerance and counts as straight.
    const bool explained = zk::Distance(turning.At(-frameSeconds), seenBefore) < kPatternTolerance;
    return explained ? turning : straight;
}

TargetMotion::Stretch TargetMotion::Within(float seconds) const {
    if (turning()) return {At(seconds), At(seconds)};
    // Begins at the present position because the target may stop. At speed 2, half a second gives
    // a stretch 3 units long.
    return {position_, position_ + velocity_ * (kSpeedUp * seconds)};
}

bool TargetMotion::turning() const {
    return degreesPerSecond_ != 0.0f && axis_.SqrMagnitude() != 0.0f;
}

zk::Vec3 TargetMotion::At(float seconds) const {
    if (!turning()) return position_ + velocity_ * seconds;
    // Negative seconds turn the target backwards, which Of relies on for its check.
    const zk::Quat turn = zk::Quat::AngleAxis(degreesPerSecond_ * seconds, axis_);
    return point_ + turn.Rotate(position_ - point_);
}
