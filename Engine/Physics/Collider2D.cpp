/*
 * Joins a collider to the current physics world while it is enabled, and builds its scaled shape
 * on request.
 */
#include "Engine/Physics/Collider2D.h"

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Vec2Field.h"

namespace zk {

void Collider2D::VisitFields(FieldVisitor& v) {
    v.Field("isTrigger", isTrigger);
    VisitVec2(v, "offset", offset);
}

void Collider2D::OnEnable() { PhysicsWorld::Current().Attach(*this); }

void Collider2D::OnDisable() { PhysicsWorld::Current().Detach(*this); }

ColliderShape Collider2D::Shape(Vec2 scale) const {
    ColliderShape shape;
    shape.center = {offset.x * scale.x, offset.y * scale.y};
    shape.sensor = isTrigger;
    // Called last, the subclass adds kind and half size to the shared centre and sensor flag.
    Describe(shape, scale);
    return shape;
}

}  // namespace zk
