#pragma once

#include <SDL.h>

namespace zk {

// Gives each fully transparent pixel beside visible ones the mean colour of those neighbours,
// weighted by their alpha; it stays fully transparent. Filtering a picture by interpolating its
// colours and alpha apart, as SDL's software renderer does when it scales and as ResamplingCopier
// does when it turns, then fades the picture's edge into transparency in the edge's own colour
// instead of darkening it with the black of the invisible pixels round it. The surface must be
// ARGB8888; others are left as they are.
void BleedIntoTransparentEdges(SDL_Surface* surface);

}  // namespace zk
