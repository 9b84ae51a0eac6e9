/*
 * Stores only local values and derives world position, rotation and scale by recursing up the
 * parent chain, so each world setter converts its argument back through the parent. Parent
 * pointers and child lists are changed together by SetParent and Detach. Neither side owns the
 * other.
 */
#include "Engine/Core/Transform.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"

namespace zk {

namespace {
Vec3 Divide(Vec3 a, Vec3 b) {
    // A zero scale cannot be undone, so that axis gives 0 rather than infinity or NaN: 6 / 2 is 3,
    // 6 / 0 is 0.
    auto safe = [](float n, float d) { return d != 0.0f ? n / d : 0.0f; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}
}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Checked before anything changes. A loop in the chain would make position() recurse without
    // end.
    for (Transform* p = parent; p; p = p->parent_) {
        if (p == this) throw std::logic_error("cannot parent an object under its own child");
    }
    // Must be read before Detach, while the old parent still counts.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    Detach();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        // World scale 6 under a parent of scale 2 is stored as 3.
        localScale_ = parent_ ? Divide(worldScale, parent_->lossyScale()) : worldScale;
    }
}

void Transform::Detach() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name, so a failed branch goes on to the next match.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quat world) {
    localRotation_ = parent_ ? (parent_->rotation().Inverse() * world).Normalized() : world;
}

Vec3 Transform::lossyScale() const {
    return parent_ ? Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    // Scales, then rotates, then moves; InverseTransformPoint undoes these in reverse order.
    return position() + rotation().Rotate(Scale(lossyScale(), local));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return Divide(rotation().Inverse().Rotate(world - position()), lossyScale());
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    if (axis.SqrMagnitude() == 0.0f) return;
    const Quat turn = Quat::AngleAxis(degrees, axis);
    setPosition(point + turn.Rotate(position() - point));
    setRotation((turn * rotation()).Normalized());
}

}  // namespace zk
