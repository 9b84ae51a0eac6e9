/*
 * Answers game code's point queries through the current physics world; without one, the lookup
 * throws.
 */
#include "Engine/Physics/Physics2D.h"

#include "Engine/Physics/PhysicsWorld.h"

namespace zk {

Collider2D* Physics2D::OverlapPoint(Vec2 point, unsigned layerMask) {
    // The hits come sorted, so the front one is the collider nearest the camera.
    const auto hits = OverlapPointAll(point, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, unsigned layerMask) {
    return PhysicsWorld::Current().OverlapPointAll(point, layerMask);
}

Collider2D* Physics2D::OverlapPointWithin(Vec2 point, float reach, unsigned layerMask) {
    const auto hits = PhysicsWorld::Current().OverlapPointAll(point, layerMask, reach);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace zk
