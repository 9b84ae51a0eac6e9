#pragma once

#include <SDL.h>

#include "Engine/Render/QuadDrawer.h"

namespace zk {

// Draws a picture turned by any angle, filtered, onto an SDL software renderer's target. SDL's
// own smooth rotation builds a turned image of the whole picture for every copy, however little
// of it the clip rectangle lets show, and blends it in a second pass: most of a battle's frame
// time. Here only the pixels inside the clip rectangle are worked out, straight from the
// picture, into a small streaming texture a strip of rows at a time, which SDL then blends 1:1
// with the tint as its colour and alpha modulation. Colours and alpha are interpolated apart, as
// SDL's own filtering does; the transparent pixels round a picture carry its edge's colour
// (BleedIntoTransparentEdges), so edges do not darken. A pixel's shade depends on the quad
// alone, never on the clip rectangle, so the parts of one sprite drawn in separate damaged
// rectangles meet. Back-end private.
class ResamplingCopier {
public:
    explicit ResamplingCopier(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ResamplingCopier();
    ResamplingCopier(const ResamplingCopier&) = delete;
    ResamplingCopier& operator=(const ResamplingCopier&) = delete;

    // Whether the picture's own pixels can be read: a streaming ARGB8888 texture, which is
    // how pictures are made for SDL's software renderer (MakeTexturePicture).
    static bool CanRead(SDL_Texture* texture);
    // Draws the quad, which shows the whole of a readable `texture` in one colour as a
    // rectangle on the target (CopyPoseOf has a pose for it), within the clip rectangle. False
    // when the renderer refused (SDL_GetError says why).
    bool Draw(SDL_Texture* texture, const QuadCorners& corners);

private:
    // Pixels in one strip: large enough that few strips are needed, small next to the screen.
    static constexpr int kStripPixels = 32 * 1024;

    // The part of the target that a quad showing a picture of width x height texels can reach
    // within the clip rectangle; empty if none.
    SDL_Rect Reach(const QuadCorners& corners, int width, int height) const;
    // A strip texture at least `width` pixels wide; null when it cannot be made.
    SDL_Texture* StripFor(int width);

    SDL_Renderer* renderer_;
    SDL_Texture* strip_ = nullptr;
    int stripWidth_ = 0;
    int stripRows_ = 0;
};

}  // namespace zk
