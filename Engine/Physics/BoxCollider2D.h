#pragma once

#include "Engine/Physics/Collider2D.h"

namespace zk {

// An axis-aligned box in the object's frame, turning with the object.
class BoxCollider2D : public Collider2D {
    ZK_COMPONENT(BoxCollider2D)
public:
    Vec2 size{1.0f, 1.0f};

    void VisitFields(FieldVisitor& v) override;

protected:
    void Describe(ColliderShape& shape, Vec2 scale) const override;
};

}  // namespace zk
