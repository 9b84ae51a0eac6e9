/*
 * Reads the name from SDL; the returned view points at SDL's string, not into the local struct.
 */
#include "Engine/Platform/RendererName.h"

#include <SDL.h>

namespace zk {

std::string_view RendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "unknown";
}

}  // namespace zk
