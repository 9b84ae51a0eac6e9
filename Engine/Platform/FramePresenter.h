#pragma once

#include <memory>
#include <string>

#include "Engine/Render/Pipeline/DamageRegion.h"

struct SDL_Renderer;
struct SDL_Window;

namespace zk {

// Puts a drawn frame on the window. Back ends differ in whether the drawing target keeps its
// picture between frames, which decides whether a frame can be drawn in part. Back-end private.
class FramePresenter {
public:
    virtual ~FramePresenter() = default;

    // Whether the target still holds the frame presented last when the next is drawn.
    virtual bool KeepsPicture() const = 0;
    // Whether presenting waits for the display, so that the loop needs no pacing of its own.
    virtual bool Paced() const = 0;
    // Shows the frame just drawn; only the damaged part changed since the last one. False when
    // the frame could not be shown because the target is no longer the frame's size: the next
    // frame is then drawn whole.
    virtual bool Present(const DamageRegion& damage) = 0;
    // The window's size changed: what the presenter keeps of the target's size is remade.
    virtual void Resized() {}
    // Named in the log, so that a measurement or a bug report says how frames were shown.
    virtual std::string Name() const = 0;
};

// The best way this window and renderer offer: showing only the changed parts of the back
// buffer or of the software renderer's window surface where they can, swapping buffers
// otherwise.
std::unique_ptr<FramePresenter> MakeFramePresenter(SDL_Window* window, SDL_Renderer* renderer);

}  // namespace zk
