/*
 * Watches how many leading quads successive frames share and, after enough steady frames, draws
 * them once into a texture that later frames copy from. Update drives this: it drops a picture
 * that no longer fits, counts steady frames and calls Keep. While a picture is held, counting
 * stops; Forget starts it afresh.
 */
#include "Engine/Render/Pipeline/Backdrop.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Engine/Core/WarnOnce.h"

namespace zk {

Backdrop::~Backdrop() { Forget(); }

void Backdrop::Update(const DrawList& next, const DrawList& drawn) {
    if (texture_ && Covers(next) == 0) Forget();
    if (texture_ || unsupported_) return;
    const std::size_t same = next.SamePrefix(drawn);
    // The length can only shrink during a steady run: shared prefixes of 50, 40 and 45 quads leave
    // 40, the part that was the same throughout. Reaching zero restarts the run.
    steadyLength_ = steadyFrames_ == 0 ? same : std::min(steadyLength_, same);
    steadyFrames_ = steadyLength_ == 0 ? 0 : steadyFrames_ + 1;
    if (steadyFrames_ >= kSteadyFrames) Keep(next.Prefix(steadyLength_));
}

std::size_t Backdrop::Covers(const DrawList& list) const {
    if (!texture_ || list.SamePrefix(held_) < held_.size()) return 0;
    return held_.size();
}

void Backdrop::CopyTo(const SDL_Rect& area) const {
    SDL_RenderCopy(renderer_, texture_, &area, &area);
}

void Backdrop::Keep(DrawList first) {
    texture_ = SDL_CreateTexture(renderer_, PictureFormat(), SDL_TEXTUREACCESS_TARGET,
                                 first.width(), first.height());
    // Read before the switch, so that the target in use can be put back once the picture is drawn.
    SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
    if (!texture_ || SDL_SetRenderTarget(renderer_, texture_) != 0) {
        WarnOnce(std::string("this renderer cannot keep a still backdrop, so every damaged "
                             "part is drawn from all its quads: ") +
                 SDL_GetError());
        Forget();
        // Set after Forget, which leaves this flag alone, so Update does not try again on every
        // steady run.
        unsupported_ = true;
        return;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    // Drawn without a backdrop, so all the quads, and the black beneath them, go into the picture.
    first.Draw(renderer_, drawer_, DamageRegion::Whole(first.width(), first.height()));
    SDL_SetRenderTarget(renderer_, target);
    held_ = std::move(first);
}

// The window's own format where there is one: the software renderer copies between equal
// formats with a plain memory copy, but from ARGB8888 onto the window's XRGB8888 pixel by pixel.
// The picture is opaque, so it loses nothing without alpha.
Uint32 Backdrop::PictureFormat() const {
    SDL_Window* const window = SDL_RenderGetWindow(renderer_);
    const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : 0;
    return SDL_BYTESPERPIXEL(format) == 4 ? format : Uint32{SDL_PIXELFORMAT_ARGB8888};
}

void Backdrop::Forget() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    held_.Reset(0, 0);
    steadyFrames_ = 0;
    steadyLength_ = 0;
}

}  // namespace zk
