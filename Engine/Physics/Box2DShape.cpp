#include "Engine/Physics/Box2DShape.h"

namespace zk {

Box2DShape::Box2DShape(const ColliderShape& shape) : kind_(shape.kind) {
    if (kind_ == ColliderShape::Kind::Circle) {
        Fill(circle_, shape);
    } else {
        Fill(box_, shape);
    }
}

const b2Shape& Box2DShape::shape() const {
    if (kind_ == ColliderShape::Kind::Circle) return circle_;
    return box_;
}

void Box2DShape::Reshape(b2Fixture& fixture, const ColliderShape& shape) {
    if (fixture.GetType() == b2Shape::e_circle) {
        Fill(*static_cast<b2CircleShape*>(fixture.GetShape()), shape);
    } else {
        Fill(*static_cast<b2PolygonShape*>(fixture.GetShape()), shape);
    }
    if (fixture.IsSensor() == shape.sensor) return;
    fixture.SetSensor(shape.sensor);
    // Contacts are allowed for trigger pairs only, so a changed flag decides them anew.
    fixture.Refilter();
}

void Box2DShape::Fill(b2CircleShape& circle, const ColliderShape& shape) {
    circle.m_radius = shape.halfSize.x;
    circle.m_p.Set(shape.center.x, shape.center.y);
}

void Box2DShape::Fill(b2PolygonShape& box, const ColliderShape& shape) {
    box.SetAsBox(shape.halfSize.x, shape.halfSize.y, b2Vec2(shape.center.x, shape.center.y), 0.0f);
}

}  // namespace zk
