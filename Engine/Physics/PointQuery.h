#pragma once

#include <box2d/box2d.h>

#include <vector>

namespace zk {

class Collider2D;
class PhysicsFixture;

// The colliders whose shape contains a point, or comes within a reach of it, on the layers of a
// mask, by each candidate fixture's exact point test and Box2D's distance between the shape and
// the point.
class PointQuery {
public:
    PointQuery(b2Vec2 point, unsigned layerMask, float reach = 0.0f)
        : point_(point), layerMask_(layerMask), reach_(reach) {}

    b2AABB box() const {
        return {point_ - b2Vec2(reach_, reach_), point_ + b2Vec2(reach_, reach_)};
    }
    void Consider(const PhysicsFixture& fixture);
    // The hits nearest the point first (those containing it all at 0), then by rising world z
    // (nearest the camera first), then by object creation.
    std::vector<Collider2D*> Sorted();

private:
    struct Hit {
        Collider2D* collider;
        float distance;
    };

    b2Vec2 point_;
    unsigned layerMask_;
    float reach_;
    std::vector<Hit> hits_;
};

}  // namespace zk
