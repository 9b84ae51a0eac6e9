/*
 * Holds both a circle and a box and refills the one matching the collider's kind in place. After a
 * Reshape that changes the kind, a reference taken earlier from shape() still names the other
 * member, so fetch it again.
 */
#include "Engine/Physics/Box2DShape.h"

namespace zk {

Box2DShape::Box2DShape(const ColliderShape& shape) : kind_(shape.kind) { Reshape(shape); }

const b2Shape& Box2DShape::shape() const {
    if (kind_ == ColliderShape::Kind::Circle) return circle_;
    return box_;
}

void Box2DShape::Reshape(const ColliderShape& shape) {
    kind_ = shape.kind;
    if (kind_ == ColliderShape::Kind::Circle) {
        Fill(circle_, shape);
    } else {
        Fill(box_, shape);
    }
}

void Box2DShape::Fill(b2CircleShape& circle, const ColliderShape& shape) {
    // A circle's radius travels in halfSize.x.
    circle.m_radius = shape.halfSize.x;
    circle.m_p.Set(shape.center.x, shape.center.y);
}

void Box2DShape::Fill(b2PolygonShape& box, const ColliderShape& shape) {
    box.SetAsBox(shape.halfSize.x, shape.halfSize.y, b2Vec2(shape.center.x, shape.center.y), 0.0f);
}

}  // namespace zk
