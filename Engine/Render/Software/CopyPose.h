#pragma once

#include <SDL.h>

#include <optional>

#include "Engine/Render/Software/QuadDrawer.h"

namespace zk {

// A quad as SDL_RenderCopyEx draws it: the whole texture fills `box` (whole pixels), turned by
// `angle` degrees clockwise about the box's centre, after mirroring by `flip`.
struct CopyPose {
    SDL_Rect box{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
};

// The copy that draws the quad within half a pixel, when there is one: the quad shows the
// whole texture in one colour, as a rectangle of at least a pixel each way, turned in the
// target's plane, mirrored or not. A picture tilted and swung (turned about the x and y axes
// both) projects to a parallelogram that no copy draws; nor does a quad that shows only part of
// its texture or shades its colour from corner to corner.
std::optional<CopyPose> CopyPoseOf(const QuadCorners& corners);

}  // namespace zk
