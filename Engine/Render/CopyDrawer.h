#pragma once

#include <SDL.h>

#include <tuple>

#include "Engine/Render/GeometryDrawer.h"
#include "Engine/Render/QuadDrawer.h"
#include "Engine/Render/ResamplingCopier.h"
#include "Engine/Render/TextureCache.h"

namespace zk {

// For SDL's software renderer, which samples triangles' textures without filtering: a quad
// that is a rectangle in the target's plane (CopyPoseOf) is copied with SDL_RenderCopyEx, which
// turns linearly filtered textures smoothly; the tint is the texture's colour and alpha
// modulation. Other quads are drawn as geometry. Back-end private.
//
// A copy of another size than its texture is made from the texture scaled to the copy's size
// once (linearly filtered, kept while it is drawn): SDL would otherwise scale the whole picture
// again for every damaged rectangle it reaches, or, upright, scale it straight into the clip
// rectangle, sampling each clipped part afresh so that parts drawn in separate rectangles would
// not meet. The scaled textures are keyed by their source's pointer, compared and never
// followed: a source drawn in a frame stays in its cache for far longer than kKeepFrames.
class CopyDrawer final : public QuadDrawer {
public:
    explicit CopyDrawer(SDL_Renderer* renderer)
        : renderer_(renderer), scaled_(kKeepFrames), turned_(renderer) {}

    bool Draw(SDL_Renderer* renderer, SDL_Texture* texture,
              const QuadCorners& corners) const override;
    void EndFrame() override { scaled_.EndFrame(); }
    int scaledCount() const { return scaled_.size(); }

private:
    static constexpr long long kKeepFrames = 8;
    // A copy is made whole, however little of it shows: one larger than this on a side (a
    // sprite blown up far past the screen) is drawn as geometry instead.
    static constexpr int kMaxSide = 2048;

    // The texture at w x h pixels, or null when it cannot be made.
    SDL_Texture* ScaledTo(SDL_Texture* texture, int w, int h) const;
    SDL_Texture* MakeScaled(SDL_Texture* texture, int w, int h) const;

    SDL_Renderer* renderer_;
    GeometryDrawer geometry_;
    mutable TextureCache<std::tuple<SDL_Texture*, int, int>> scaled_;
    mutable ResamplingCopier turned_;
};

}  // namespace zk
