#pragma once

#include <box2d/box2d.h>

#include <vector>

namespace zk {

class Collider2D;

// The colliders whose shape contains a point, on the layers of a mask: Box2D's bounds query
// narrowed by each fixture's exact point test.
class PointQuery : public b2QueryCallback {
public:
    PointQuery(b2Vec2 point, unsigned layerMask) : point_(point), layerMask_(layerMask) {}

    bool ReportFixture(b2Fixture* fixture) override;
    // The hits by rising world z (nearest the camera first), then by object creation.
    std::vector<Collider2D*> Run(const b2World& world);

private:
    b2Vec2 point_;
    unsigned layerMask_;
    std::vector<Collider2D*> hits_;
};

}  // namespace zk
