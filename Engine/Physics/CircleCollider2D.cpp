#include "Engine/Physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/ComponentRegistry.h"

namespace zk {

ZK_REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::VisitFields(FieldVisitor& v) {
    Collider2D::VisitFields(v);
    v.Field("radius", radius);
}

void CircleCollider2D::Describe(ColliderShape& shape, Vec2 scale) const {
    // Box2D aborts the process on the inverted bounds a negative radius would give.
    const float r = std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.y));
    shape.kind = ColliderShape::Kind::Circle;
    shape.halfSize = {r, r};
}

}  // namespace zk
