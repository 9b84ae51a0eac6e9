#pragma once

#include "Engine/Physics/Collider2D.h"

namespace zk {

// A circle; the larger of the object's x and y scale scales its radius.
class CircleCollider2D : public Collider2D {
    ZK_COMPONENT(CircleCollider2D)
public:
    float radius = 0.5f;

    void VisitFields(FieldVisitor& v) override;

protected:
    void Describe(ColliderShape& shape, Vec2 scale) const override;
};

}  // namespace zk
