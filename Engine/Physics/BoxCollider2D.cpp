/*
 * Describes a box collider by its size fields, scaled into half extents.
 */
#include "Engine/Physics/BoxCollider2D.h"

#include <cmath>

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Physics/Vec2Field.h"

namespace zk {

ZK_REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::VisitFields(FieldVisitor& v) {
    Collider2D::VisitFields(v);
    VisitVec2(v, "size", size);
}

void BoxCollider2D::Describe(ColliderShape& shape, Vec2 scale) const {
    shape.kind = ColliderShape::Kind::Box;
    // Mirrored objects have negative scale, so the sign is dropped: size 2 at scale -3 gives 3.
    shape.halfSize = {std::abs(size.x * scale.x) * 0.5f, std::abs(size.y * scale.y) * 0.5f};
}

}  // namespace zk
