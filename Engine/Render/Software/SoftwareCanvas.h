#pragma once

#include <SDL.h>

namespace zk {

// An SDL software renderer drawing into a surface of its own, for frames without a window
// (screenshots, pixel tests, benchmarks). Back-end private.
class SoftwareCanvas {
public:
    // Throws std::runtime_error when the surface or renderer cannot be made.
    SoftwareCanvas(int width, int height);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }
    // The pixel at (x, y), origin top-left, as ARGB.
    Uint32 Pixel(int x, int y) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace zk
