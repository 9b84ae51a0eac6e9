#pragma once

#include "Engine/Render/GeometryDrawer.h"
#include "Engine/Render/QuadDrawer.h"

namespace zk {

// For SDL's software renderer, which samples triangles' textures without filtering: a quad
// that is a rectangle in the target's plane (CopyPoseOf) is copied with SDL_RenderCopyEx, which
// scales and turns linearly filtered textures smoothly; the tint is the texture's colour and
// alpha modulation. Other quads are drawn as geometry. Back-end private.
class CopyDrawer final : public QuadDrawer {
public:
    bool Draw(SDL_Renderer* renderer, SDL_Texture* texture,
              const QuadCorners& corners) const override;

private:
    GeometryDrawer geometry_;
};

}  // namespace zk
