/*
 * Presents through SDL_RenderPresent. The vsync flag is read once at construction and decides both
 * the reported name and whether the loop has to pace itself.
 */
#include "Engine/Platform/SwapPresenter.h"

#include <SDL.h>

namespace zk {

namespace {

bool HasVsync(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

}  // namespace

SwapPresenter::SwapPresenter(SDL_Renderer* renderer)
    : renderer_(renderer), vsync_(HasVsync(renderer)) {}

// The damage is ignored, since a swap shows the whole buffer.
bool SwapPresenter::Present(const DamageRegion&) {
    SDL_RenderPresent(renderer_);
    return true;
}

std::string SwapPresenter::Name() const {
    return vsync_ ? "buffer swaps with vsync" : "buffer swaps without vsync";
}

}  // namespace zk
