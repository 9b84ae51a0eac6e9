#pragma once

#include <box2d/box2d.h>

#include <vector>

namespace zk {

class Collider2D;
class PhysicsFixture;

// The colliders whose shape contains a point, on the layers of a mask, by each candidate
// fixture's exact point test.
class PointQuery {
public:
    PointQuery(b2Vec2 point, unsigned layerMask) : point_(point), layerMask_(layerMask) {}

    b2AABB box() const { return {point_, point_}; }
    void Consider(const PhysicsFixture& fixture);
    // The hits by rising world z (nearest the camera first), then by object creation.
    std::vector<Collider2D*> Sorted();

private:
    b2Vec2 point_;
    unsigned layerMask_;
    std::vector<Collider2D*> hits_;
};

}  // namespace zk
