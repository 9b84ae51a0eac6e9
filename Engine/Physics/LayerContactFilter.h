#pragma once

#include <box2d/box2d.h>

namespace zk {

// Lets two fixtures touch when one of them is a trigger and the project's collision matrix
// lets their objects' physics layers collide. Solid pairs are never made: nothing solves
// them. Layers are read at the moment Box2D pairs the fixtures, so an object moved to another
// layer is filtered by its new one from its next new contact.
class LayerContactFilter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
};

}  // namespace zk
