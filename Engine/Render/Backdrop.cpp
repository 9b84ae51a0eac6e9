/*
 * Keeps the unchanging start of the draw list as a picture in a texture, so it can be copied
 * instead of drawn again. Update watches how much of the list stays the same from frame to frame,
 * Keep draws that part once, and Covers tells how many leading commands the texture stands for.
 */
#include "Engine/Render/Backdrop.h"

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
    // Common starts of 40, 35 and 50 commands leave a length of 35 after three frames. A new count
    // takes its first length as it is, because the minimum with a reset 0 would stay 0.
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
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 first.width(), first.height());
    // Remembered before the switch, so that drawing returns to it afterwards.
    SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
    if (!texture_ || SDL_SetRenderTarget(renderer_, texture_) != 0) {
        WarnOnce(std::string("this renderer cannot keep a still backdrop, so every damaged "
                             "part is drawn from all its quads: ") +
                 SDL_GetError());
        Forget();
        unsupported_ = true;
        return;
    }
    // The copy replaces what is under it, alpha included.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    first.Draw(renderer_, drawer_, DamageRegion::Whole(first.width(), first.height()));
    SDL_SetRenderTarget(renderer_, target);
    held_ = std::move(first);
}

void Backdrop::Forget() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    held_.Reset(0, 0);
    steadyFrames_ = 0;
    steadyLength_ = 0;
}

}  // namespace zk
