/*
 * Draws a quad by one of three routes: a resampled turn, a plain SDL copy, or geometry when
 * neither fits. For the plain copy, ScaledTo supplies a texture of exactly the copy's size, either
 * the source itself or one that MakeScaled renders and the cache keeps.
 */
#include "Engine/Render/CopyDrawer.h"

#include <cmath>
#include <optional>
#include <string>

#include "Engine/Core/WarnOnce.h"
#include "Engine/Render/CopyPose.h"

namespace zk {

namespace {

bool HasSize(SDL_Texture* texture, int w, int h) {
    int tw = 0;
    int th = 0;
    return SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) == 0 && tw == w && th == h;
}

// Switching targets forgets the clip rectangle of a texture target; the drawing goes on in it.
class TargetSwitch {
public:
    // The old target and clip are read before the switch, which changes both.
    TargetSwitch(SDL_Renderer* renderer, SDL_Texture* target)
        : renderer_(renderer),
          previous_(SDL_GetRenderTarget(renderer)),
          clipped_(SDL_RenderIsClipEnabled(renderer)) {
        SDL_RenderGetClipRect(renderer, &clip_);
        ok_ = SDL_SetRenderTarget(renderer, target) == 0;
    }
    // The target goes back first, because the clip rectangle is set on whichever target is
    // current.
    ~TargetSwitch() {
        SDL_SetRenderTarget(renderer_, previous_);
        SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
    }
    TargetSwitch(const TargetSwitch&) = delete;
    TargetSwitch& operator=(const TargetSwitch&) = delete;
    bool ok() const { return ok_; }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* previous_;
    bool clipped_;
    SDL_Rect clip_{};
    bool ok_ = false;
};

}  // namespace

bool CopyDrawer::Draw(SDL_Renderer* renderer, SDL_Texture* texture,
                      const QuadCorners& corners) const {
    std::optional<CopyPose> pose = texture ? CopyPoseOf(corners) : std::nullopt;
    // Quarter turns such as 90 or 180 leave no remainder and go on to the plain copy; 30 degrees
    // is resampled if the texture can be read.
    if (pose && std::fmod(pose->angle, 90.0) != 0 && ResamplingCopier::CanRead(texture)) {
        return turned_.Draw(texture, corners);
    }
    if (pose && (pose->box.w > kMaxSide || pose->box.h > kMaxSide)) pose.reset();
    SDL_Texture* const source = pose ? ScaledTo(texture, pose->box.w, pose->box.h) : nullptr;
    // Reached with no pose, with a side over the limit, or when the scaled texture could not be
    // made.
    if (!source) return geometry_.Draw(renderer, texture, corners);
    const SDL_Color tint = corners[0].color;
    SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(source, tint.a);
    return SDL_RenderCopyEx(renderer, source, nullptr, &pose->box, pose->angle, nullptr,
                            pose->flip) == 0;
}

SDL_Texture* CopyDrawer::ScaledTo(SDL_Texture* texture, int w, int h) const {
    if (HasSize(texture, w, h)) return texture;
    return scaled_
        .Get(std::make_tuple(texture, w, h),
             [&] {
                 return TexturePicture{MakeScaled(texture, w, h), w, h};
             })
        .texture;
}

SDL_Texture* CopyDrawer::MakeScaled(SDL_Texture* texture, int w, int h) const {
    SDL_Texture* scaled =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    const TargetSwitch into(renderer_, scaled);
    // A null texture would select the default target and still count as success, so both are
    // tested.
    if (!scaled || !into.ok()) {
        WarnOnce(std::string("this renderer cannot scale pictures into textures, so scaled ones "
                             "are drawn unfiltered: ") +
                 SDL_GetError());
        if (scaled) SDL_DestroyTexture(scaled);
        return nullptr;
    }
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    // Without blending the source's pixels and alpha replace the new texture's contents, which
    // therefore need no clearing first.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    // An earlier copy at the source's own size may have left its tint here; kept, it would be
    // baked in and then applied a second time.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureBlendMode(scaled, blend);
    SDL_SetTextureScaleMode(scaled, SDL_ScaleModeLinear);
    return scaled;
}

}  // namespace zk
