/*
 * Pairs a 32-bit surface with an SDL software renderer that draws into it, so frames can be read
 * back pixel by pixel.
 */
#include "Engine/Render/Software/SoftwareCanvas.h"

#include <stdexcept>
#include <string>

namespace zk {

SoftwareCanvas::SoftwareCanvas(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // The destructor does not run when a constructor throws, so the surface is freed here.
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
    }
}

SoftwareCanvas::~SoftwareCanvas() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

Uint32 SoftwareCanvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    // The pitch counts bytes, hence the step through Uint8.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
}

}  // namespace zk
