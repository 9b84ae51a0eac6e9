#pragma once

#include <box2d/box2d.h>

#include "Engine/Physics/ColliderShape.h"

namespace zk {

// A collider's geometry in Box2D's terms, for its bounds and Box2D's exact overlap and point
// tests. Nothing is weighed: Box2D would abort the process weighing a box scaled to no area.
class Box2DShape {
public:
    explicit Box2DShape(const ColliderShape& shape);
    Box2DShape(const Box2DShape&) = delete;
    Box2DShape& operator=(const Box2DShape&) = delete;

    const b2Shape& shape() const;
    void Reshape(const ColliderShape& shape);

private:
    static void Fill(b2CircleShape& circle, const ColliderShape& shape);
    static void Fill(b2PolygonShape& box, const ColliderShape& shape);

    ColliderShape::Kind kind_;
    b2CircleShape circle_;
    b2PolygonShape box_;
};

}  // namespace zk
