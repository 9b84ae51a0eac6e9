#pragma once

#include "Engine/Render/Software/QuadDrawer.h"

namespace zk {

// Draws every quad as two triangles (SDL_RenderGeometry): exact for any pose, and filtered by
// the accelerated renderers. Back-end private.
class GeometryDrawer final : public QuadDrawer {
public:
    bool Draw(SDL_Renderer* renderer, SDL_Texture* texture,
              const QuadCorners& corners) const override;
};

}  // namespace zk
