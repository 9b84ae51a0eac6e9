#pragma once

#include <vector>

#include "Engine/Core/Vec3.h"

namespace zk {

class Collider2D;

// Queries on the current engine's 2D physics, as game code asks them.
class Physics2D {
public:
    static constexpr unsigned kAllLayers = ~0u;

    // The collider containing the point on one of the mask's layers (see LayerMask); of
    // several, the one nearest the camera (lowest world z). Null if there is none.
    static Collider2D* OverlapPoint(Vec2 point, unsigned layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, unsigned layerMask = kAllLayers);
    // The collider whose shape comes nearest the point, within `reach` world units, on one of
    // the mask's layers: touch areas larger than their pictures, where neighbours' areas may
    // overlap. One containing the point is nearest (then as OverlapPoint). Null if none is
    // within reach.
    static Collider2D* OverlapPointWithin(Vec2 point, float reach, unsigned layerMask = kAllLayers);
};

}  // namespace zk
