#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Quat.h"
#include "Engine/Core/Vec3.h"

namespace zk {

class GameObject;

// Position, orientation and scale of an object, relative to its parent. World values are
// derived on demand: hierarchies are shallow and change every frame, so caching would cost
// more bookkeeping than it saves.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Find(std::string_view path) const;

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q) { localRotation_ = q; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void setPosition(Vec3 world);
    Quat rotation() const;
    void setRotation(Quat world);
    Vec3 lossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // Turns the object about the line through `point` along `axis`, moving its position and
    // turning its orientation by the same rotation.
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

private:
    void Detach();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1, 1, 1};
};

}  // namespace zk
