#pragma once

#include <memory>

#include "Engine/Platform/FramePresenter.h"

namespace zk {

// Presents a window drawn by SDL's software renderer, which draws into the window's surface:
// the changed rectangles of the surface are handed to the window system (on X11, shared-memory
// images), and the surface keeps its picture for the next frame. Nothing waits for the
// display: the loop paces itself. Back-end private.
class SurfacePresenter : public FramePresenter {
public:
    // Null when the renderer is not SDL's software one drawing into this window's surface.
    static std::unique_ptr<SurfacePresenter> Open(SDL_Window* window, SDL_Renderer* renderer);

    bool KeepsPicture() const override { return true; }
    bool Paced() const override { return false; }
    bool Present(const DamageRegion& damage) override;
    std::string Name() const override { return "updates of the changed parts of the window"; }

private:
    SurfacePresenter(SDL_Window* window, SDL_Renderer* renderer)
        : window_(window), renderer_(renderer) {}

    SDL_Window* window_;
    SDL_Renderer* renderer_;
};

}  // namespace zk
