/*
 * Tries the presenters that can show parts of a frame first; a null from Open passes the choice
 * on, and swapping is the fallback that needs no check.
 */
#include "Engine/Platform/FramePresenter.h"

#include "Engine/Platform/GlxCopyPresenter.h"
#include "Engine/Platform/SurfacePresenter.h"
#include "Engine/Platform/SwapPresenter.h"

namespace zk {

std::unique_ptr<FramePresenter> MakeFramePresenter(SDL_Window* window, SDL_Renderer* renderer) {
    if (auto copying = GlxCopyPresenter::Open(window, renderer)) return copying;
    if (auto updating = SurfacePresenter::Open(window, renderer)) return updating;
    return std::make_unique<SwapPresenter>(renderer);
}

}  // namespace zk
