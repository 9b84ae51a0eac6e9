#include "Engine/Render/CopyDrawer.h"

#include <optional>

#include "Engine/Render/CopyPose.h"

namespace zk {

namespace {

bool FillsAtItsOwnSize(SDL_Texture* texture, const SDL_Rect& box) {
    int w = 0;
    int h = 0;
    return SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 && w == box.w && h == box.h;
}

}  // namespace

bool CopyDrawer::Draw(SDL_Renderer* renderer, SDL_Texture* texture,
                      const QuadCorners& corners) const {
    std::optional<CopyPose> pose = texture ? CopyPoseOf(corners) : std::nullopt;
    if (!pose) return geometry_.Draw(renderer, texture, corners);
    // SDL scales an upright, unmirrored copy straight into the clip rectangle, sampling each
    // clipped part of it afresh, so parts drawn in separate damaged rectangles would not meet
    // seamlessly. A half turn mirrored both ways is the same picture, and that one SDL scales
    // whole before clipping it.
    if (pose->angle == 0 && pose->flip == SDL_FLIP_NONE && !FillsAtItsOwnSize(texture, pose->box)) {
        pose->angle = 180;
        pose->flip = static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL);
    }
    const SDL_Color tint = corners[0].color;
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    return SDL_RenderCopyEx(renderer, texture, nullptr, &pose->box, pose->angle, nullptr,
                            pose->flip) == 0;
}

}  // namespace zk
