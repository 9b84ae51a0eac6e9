#pragma once

#include <SDL.h>

#include <cstddef>

#include "Engine/Render/Pipeline/DrawList.h"

namespace zk {

// The still back of a scene kept as a picture of the target's size: the first quads of the
// frame once they have stayed the same for a while. A damaged part is then drawn by copying
// the picture pixel for pixel and drawing only the quads after those on it. For a
// processor-drawn OpenGL an unblended, unscaled copy costs a fraction of the scaled, blended
// sprites it replaces. Back-end private.
class Backdrop {
public:
    // Frames the first quads must stay the same before they are kept as a picture.
    static constexpr int kSteadyFrames = 30;

    // The picture is drawn with `drawer`, as the frames are.
    Backdrop(SDL_Renderer* renderer, const QuadDrawer& drawer)
        : renderer_(renderer), drawer_(drawer) {}
    ~Backdrop();
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

    // Follows the frames, given each new frame's list and the list drawn before it: forgets a
    // picture the new frame does not start with, and keeps a new one once the frame's first
    // quads have been the same for kSteadyFrames frames.
    void Update(const DrawList& next, const DrawList& drawn);
    // How many of `list`'s first quads the picture holds; 0 when it holds none of them.
    std::size_t Covers(const DrawList& list) const;
    // Copies the area of the picture to the same place of the renderer's target.
    void CopyTo(const SDL_Rect& area) const;
    std::size_t heldQuads() const { return held_.size(); }
    // The kept picture; null while there is none.
    SDL_Texture* picture() const { return texture_; }
    // Forgets the picture and how long the frames have been steady (the target was remade).
    void Forget();

private:
    void Keep(DrawList first);
    Uint32 PictureFormat() const;

    SDL_Renderer* renderer_;
    const QuadDrawer& drawer_;
    SDL_Texture* texture_ = nullptr;
    // The quads the picture holds, compared with each frame's and never drawn again.
    DrawList held_;
    int steadyFrames_ = 0;
    std::size_t steadyLength_ = 0;
    bool unsupported_ = false;
};

}  // namespace zk
