/*
 * Shows software-drawn frames by flushing SDL's queued drawing and handing the window just the
 * damaged rectangles of its surface.
 */
#include "Engine/Platform/SurfacePresenter.h"

#include <SDL.h>

#include <string>

#include "Engine/Core/WarnOnce.h"
#include "Engine/Render/Pictures/SoftwareRendering.h"

namespace zk {

std::unique_ptr<SurfacePresenter> SurfacePresenter::Open(SDL_Window* window,
                                                         SDL_Renderer* renderer) {
    // The renderer is tested first: asking for the surface makes SDL create one, which a window
    // drawn another way must not get.
    if (!IsSoftwareRenderer(renderer) || !SDL_GetWindowSurface(window)) {
        return nullptr;
    }
    return std::unique_ptr<SurfacePresenter>(new SurfacePresenter(window, renderer));
}

bool SurfacePresenter::Present(const DamageRegion& damage) {
    // SDL queues its drawing; the surface must hold all of it before it is shown.
    SDL_RenderFlush(renderer_);
    const auto& rects = damage.rects();
    // A failed update is only warned about; false is kept for a target of another size.
    if (SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) != 0) {
        WarnOnce(std::string("the window cannot show its surface: ") + SDL_GetError());
    }
    return true;
}

}  // namespace zk
