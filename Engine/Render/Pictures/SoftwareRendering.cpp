/*
 * Recognises the renderer by the driver name SDL reports for it.
 */
#include "Engine/Render/Pictures/SoftwareRendering.h"

#include <cstring>

namespace zk {

bool IsSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // A failed query or a null name gives false.
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr &&
           std::strcmp(info.name, "software") == 0;
}

}  // namespace zk
