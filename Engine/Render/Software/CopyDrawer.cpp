/*
 * Draws each quad by the cheapest path that suits its pose. Draw asks CopyPoseOf for a pose;
 * without one, or without readable pixels, the quad goes out as geometry. Other turned quads are
 * resampled onto the target, while upright and quarter-turned ones are blitted from the texture
 * CopyAt gives, or resampled when it gives none.
 */
#include "Engine/Render/Software/CopyDrawer.h"

#include <cmath>
#include <optional>

#include "Engine/Core/WarnOnce.h"
#include "Engine/Render/Software/CopyPose.h"

namespace zk {

namespace {

bool HasSize(SDL_Texture* texture, int w, int h) {
    int tw = 0;
    int th = 0;
    return SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) == 0 && tw == w && th == h;
}

// The upright quad with its corners on the box's whole pixels, its texture as it was.
QuadCorners OnBox(QuadCorners corners, const SDL_Rect& box) {
    const auto nearer = [](float at, int low, int high) {
        return static_cast<float>(std::abs(at - low) <= std::abs(at - high) ? low : high);
    };
    for (SDL_Vertex& corner : corners) {
        corner.position.x = nearer(corner.position.x, box.x, box.x + box.w);
        corner.position.y = nearer(corner.position.y, box.y, box.y + box.h);
    }
    return corners;
}

}  // namespace

bool CopyDrawer::Draw(SDL_Renderer* renderer, SDL_Texture* texture,
                      const QuadCorners& corners) const {
    const std::optional<CopyPose> pose = texture ? CopyPoseOf(corners) : std::nullopt;
    if (!pose) return geometry_.Draw(renderer, texture, corners);
    if (!ResamplingCopier::CanRead(texture)) {
        WarnOnce("a picture whose pixels cannot be read is drawn unfiltered");
        return geometry_.Draw(renderer, texture, corners);
    }
    // The exact comparison holds because CopyPoseOf snaps near quarter turns: 89.99 degrees on a
    // 100-pixel side moves a corner about 0.02 pixels, so it arrives as 90.
    const bool turned = std::fmod(pose->angle, 90.0) != 0;
    if (turned) return resampler_.Draw(texture, corners);
    SDL_Texture* const copy = CopyAt(texture, pose->box.w, pose->box.h);
    if (!copy) {
        // Upright, the corners move onto the box, so resampling covers the same whole pixels as a
        // copy would.
        return resampler_.Draw(texture, pose->angle == 0 ? OnBox(corners, pose->box) : corners);
    }
    const SDL_Color tint = corners[0].color;
    // The modulation stays on the texture, which other quads may share, so every copy sets it
    // anew.
    SDL_SetTextureColorMod(copy, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(copy, tint.a);
    return SDL_RenderCopyEx(renderer, copy, nullptr, &pose->box, pose->angle, nullptr,
                            pose->flip) == 0;
}

SDL_Texture* CopyDrawer::CopyAt(SDL_Texture* texture, int w, int h) const {
    // Tested before the size limit, which concerns only extra copies: a large picture at its own
    // size is still blitted.
    if (HasSize(texture, w, h)) return texture;
    const Size size{texture, w, h};
    if (w * h > kMaxResizedPixels) return nullptr;
    return resized_
        .Get(size,
             [&] {
                 return TexturePicture{resampler_.Resized(texture, w, h), w, h};
             })
        .texture;
}

}  // namespace zk
