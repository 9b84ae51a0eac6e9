/*
 * Collects the colliders whose placed shape holds the point and sorts them on request. The mask is
 * tested before the shape, so fixtures on other layers cost no geometry test.
 */
#include "Engine/Physics/PointQuery.h"

#include <algorithm>
#include <tuple>

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/PhysicsFixture.h"

namespace zk {

namespace {
// Shifting by a negative count or by 32 is undefined, so layers outside 0 to 31 match no mask, not
// even a full one.
bool InMask(int layer, unsigned mask) { return layer >= 0 && layer < 32 && (mask >> layer) & 1u; }
}  // namespace

void PointQuery::Consider(const PhysicsFixture& fixture) {
    if (InMask(fixture.layer(), layerMask_) && fixture.Contains(point_)) {
        hits_.push_back(&fixture.collider());
    }
}

std::vector<Collider2D*> PointQuery::Sorted() {
    const auto key = [](const Collider2D* c) {
        return std::tuple(c->transform().position().z, c->gameObject().id());
    };
    // Two colliders of one object have equal keys; the stable sort keeps them in the order they
    // were considered.
    std::stable_sort(hits_.begin(), hits_.end(),
                     [&](const Collider2D* a, const Collider2D* b) { return key(a) < key(b); });
    return hits_;
}

}  // namespace zk
