/*
 * Collects the colliders that pass the layer mask and contain the point or lie within reach of it,
 * then orders them by distance, depth and object id.
 */
#include "Engine/Physics/PointQuery.h"

#include <algorithm>
#include <tuple>

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/PhysicsFixture.h"

namespace zk {

namespace {
// The range check comes before the shift, which is undefined for negative counts or counts of 32
// and more. Mask 5 lets through layers 0 and 2.
bool InMask(int layer, unsigned mask) { return layer >= 0 && layer < 32 && (mask >> layer) & 1u; }
}  // namespace

void PointQuery::Consider(const PhysicsFixture& fixture) {
    if (!InMask(fixture.layer(), layerMask_)) return;
    if (fixture.Contains(point_)) {
        hits_.push_back({&fixture.collider(), 0.0f});
    } else if (reach_ > 0.0f) {
        const float distance = fixture.DistanceTo(point_);
        if (distance <= reach_) hits_.push_back({&fixture.collider(), distance});
    }
}

std::vector<Collider2D*> PointQuery::Sorted() {
    const auto key = [](const Hit& h) {
        return std::tuple(h.distance, h.collider->transform().position().z,
                          h.collider->gameObject().id());
    };
    // Colliders of one object can tie on the whole key; the stable sort keeps them in the order
    // they were considered.
    std::stable_sort(hits_.begin(), hits_.end(),
                     [&](const Hit& a, const Hit& b) { return key(a) < key(b); });
    std::vector<Collider2D*> colliders;
    colliders.reserve(hits_.size());
    for (const Hit& hit : hits_) colliders.push_back(hit.collider);
    return colliders;
}

}  // namespace zk
