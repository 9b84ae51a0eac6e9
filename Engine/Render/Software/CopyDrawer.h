#pragma once

#include <SDL.h>

#include <tuple>

#include "Engine/Render/Pictures/TextureCache.h"
#include "Engine/Render/Software/GeometryDrawer.h"
#include "Engine/Render/Software/QuadDrawer.h"
#include "Engine/Render/Software/ResamplingCopier.h"

namespace zk {

// For SDL's software renderer, which samples triangles' textures without filtering: a quad
// that is a rectangle in the target's plane (CopyPoseOf) is drawn filtered. Upright at its
// picture's own size, or a quarter turn of it, it is a 1:1 copy (SDL_RenderCopyEx); turned or
// scaled otherwise, ResamplingCopier draws it; the tint is colour and alpha modulation. Other
// quads, and pictures whose pixels cannot be read, are drawn as geometry. Back-end private.
//
// A small picture drawn upright at another size than its own is resized once (by
// ResamplingCopier, so to the same pixels) and kept while it is drawn at that size: a sprite
// moving at a steady size is then a 1:1 blit, and one growing by the frame costs what
// resampling it would. A large one (a still background, soon held by the backdrop) is
// resampled where it is drawn instead: a copy would hold it a second time whole.
// The resized textures are keyed by their source's pointer, compared and never followed: a
// source drawn in a frame stays in its cache for far longer than kKeepFrames.
class CopyDrawer final : public QuadDrawer {
public:
    explicit CopyDrawer(SDL_Renderer* renderer) : resized_(kKeepFrames), resampler_(renderer) {}

    bool Draw(SDL_Renderer* renderer, SDL_Texture* texture,
              const QuadCorners& corners) const override;
    void EndFrame() override { resized_.EndFrame(); }
    int resizedCount() const { return resized_.size(); }

private:
    static constexpr long long kKeepFrames = 2;
    // Pictures larger than this (in pixels) are not resized: 256 x 256.
    static constexpr int kMaxResizedPixels = 65536;

    using Size = std::tuple<SDL_Texture*, int, int>;
    // The texture to copy 1:1 into a w x h box: itself at that size, or a resized copy of it;
    // null when the quad is resampled instead.
    SDL_Texture* CopyAt(SDL_Texture* texture, int w, int h) const;

    GeometryDrawer geometry_;
    mutable TextureCache<Size> resized_;
    mutable ResamplingCopier resampler_;
};

}  // namespace zk
