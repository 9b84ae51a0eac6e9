#include "Engine/Physics/PointQuery.h"

#include <algorithm>
#include <tuple>

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/FixtureCollider.h"

namespace zk {

namespace {
bool InMask(int layer, unsigned mask) { return layer >= 0 && layer < 32 && (mask >> layer) & 1u; }
}  // namespace

bool PointQuery::ReportFixture(b2Fixture* fixture) {
    Collider2D& collider = FixtureCollider(*fixture);
    if (InMask(collider.gameObject().layer(), layerMask_) && fixture->TestPoint(point_)) {
        hits_.push_back(&collider);
    }
    return true;
}

std::vector<Collider2D*> PointQuery::Run(const b2World& world) {
    hits_.clear();
    b2AABB box;
    box.lowerBound = point_;
    box.upperBound = point_;
    world.QueryAABB(this, box);
    const auto key = [](const Collider2D* c) {
        return std::tuple(c->transform().position().z, c->gameObject().id());
    };
    std::stable_sort(hits_.begin(), hits_.end(),
                     [&](const Collider2D* a, const Collider2D* b) { return key(a) < key(b); });
    return hits_;
}

}  // namespace zk
