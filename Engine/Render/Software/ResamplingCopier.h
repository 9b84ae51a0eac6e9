#pragma once

#include <SDL.h>

#include "Engine/Render/Software/QuadDrawer.h"

namespace zk {

// Draws a picture turned by any angle or scaled, filtered, onto an SDL software renderer's
// target. SDL's own smooth rotation builds a turned image of the whole picture for every copy,
// however little of it the clip rectangle lets show, and blends it in a second pass: most of a
// battle's frame time. Here only the pixels inside the clip rectangle are worked out, straight
// from the picture, into a small streaming texture a strip of rows at a time, which SDL then
// blends 1:1 with the tint as its colour and alpha modulation. Colours and alpha are
// interpolated apart, as SDL's own filtering does; the transparent pixels round a picture carry
// its edge's colour (BleedIntoTransparentEdges), so edges do not darken. Beyond its last texels
// the picture is clamped to its edge, as OpenGL's are, and the quad's own edges fade over one
// target pixel, so even a picture opaque to its border is not stepped when turned. A pixel's shade
// depends on the quad alone, never on the clip rectangle, so the parts of one sprite drawn in
// separate damaged rectangles meet; and a picture resized once (Resized) and copied 1:1 to
// whole-pixel coordinates shows the very pixels it would show drawn there directly. Back-end
// private.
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
    // parallelogram on the target, within the clip rectangle. False when the renderer refused
    // (SDL_GetError says why).
    bool Draw(SDL_Texture* texture, const QuadCorners& corners);
    // A readable texture of the picture at w x h pixels, blending; null when it cannot be made.
    SDL_Texture* Resized(SDL_Texture* texture, int w, int h) const;

private:
    // Pixels in one strip: large enough that few strips are needed, small next to the screen.
    static constexpr int kStripPixels = 16 * 1024;

    // The part of the target that a quad within `bounds` can reach within the clip rectangle;
    // empty if none.
    SDL_Rect Reach(const SDL_Rect& bounds) const;
    // A strip texture at least `width` pixels wide; null when it cannot be made.
    SDL_Texture* StripFor(int width);

    SDL_Renderer* renderer_;
    SDL_Texture* strip_ = nullptr;
    int stripWidth_ = 0;
    int stripRows_ = 0;
};

}  // namespace zk
