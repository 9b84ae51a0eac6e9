#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Engine/Platform/FramePresenter.h"

namespace zk {

// Presents on an X11 window drawn with OpenGL through GLX_MESA_copy_sub_buffer: the changed
// rectangles of the back buffer are copied to the window and the back buffer is never swapped,
// so it keeps its picture and the next frame needs drawing only where it changes. With a
// driver that draws on the processor (Mesa's llvmpipe) this saves redrawing the whole
// background every frame. Nothing waits for the display: the loop paces itself.
// Back-end private.
class GlxCopyPresenter : public FramePresenter {
public:
    // Null when the window is not an X11 one, the renderer is not SDL's OpenGL one, or the
    // driver lacks the extension.
    static std::unique_ptr<GlxCopyPresenter> Open(SDL_Window* window, SDL_Renderer* renderer);

    bool KeepsPicture() const override { return true; }
    bool Paced() const override { return false; }
    void Present(const DamageRegion& damage) override;
    std::string Name() const override { return "copies of the changed parts"; }

private:
    // Copies a rectangle of the back buffer to the window; rows counted from the bottom.
    using Copy = std::function<void(int x, int y, int width, int height)>;
    GlxCopyPresenter(SDL_Renderer* renderer, Copy copy)
        : renderer_(renderer), copy_(std::move(copy)) {}

    SDL_Renderer* renderer_;
    Copy copy_;
};

}  // namespace zk
