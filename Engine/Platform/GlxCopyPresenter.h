#pragma once

#include <SDL.h>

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
    bool Present(const DamageRegion& damage) override;
    // The back buffer takes the window's new size only after a swap, never at a copy: without
    // one, copies go on from a buffer of the old size, which shows the picture offset and
    // fails with an X error where a copy reaches past it.
    void Resized() override;
    std::string Name() const override { return "copies of the changed parts"; }

private:
    // Copies a rectangle of the back buffer to the window; rows counted from the bottom.
    using Copy = std::function<void(int x, int y, int width, int height)>;
    // The window's size as the X server has it now.
    using ServerSize = std::function<SDL_Point()>;
    GlxCopyPresenter(SDL_Window* window, SDL_Renderer* renderer, Copy copy, ServerSize size)
        : window_(window), renderer_(renderer), copy_(std::move(copy)), size_(std::move(size)) {}

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    Copy copy_;
    ServerSize size_;
    // The back buffer's size is taken from the server at the first drawing after a resize,
    // which may already have seen a later one than the frame was drawn for.
    bool checkSize_ = false;
};

}  // namespace zk
