#include "Engine/Render/QuadDrawer.h"

#include <cstring>

#include "Engine/Render/CopyDrawer.h"
#include "Engine/Render/GeometryDrawer.h"

namespace zk {

std::unique_ptr<QuadDrawer> QuadDrawer::For(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr &&
                          std::strcmp(info.name, "software") == 0;
    if (software) return std::make_unique<CopyDrawer>(renderer);
    return std::make_unique<GeometryDrawer>();
}

}  // namespace zk
