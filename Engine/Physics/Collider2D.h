#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Physics/ColliderShape.h"

namespace zk {

// A 2D collision shape on an object. It joins the body of its object's Rigidbody2D; on an
// object without one it makes a static body of its own. Shapes exist only while the collider
// is enabled on an active object of the live scene. Size and offset are in the object's own
// units and follow its world scale.
class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vec2 offset;

    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // The current geometry for an object of this world scale (x, y).
    ColliderShape Shape(Vec2 scale) const;

protected:
    // Fills kind and half size; the centre and sensor flag come from the base fields.
    virtual void Describe(ColliderShape& shape, Vec2 scale) const = 0;
};

}  // namespace zk
