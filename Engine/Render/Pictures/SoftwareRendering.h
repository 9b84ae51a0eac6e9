#pragma once

#include <SDL.h>

namespace zk {

// Whether the renderer is SDL's software renderer, which blits surfaces on the processor.
bool IsSoftwareRenderer(SDL_Renderer* renderer);

}  // namespace zk
