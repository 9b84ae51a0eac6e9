#include "Engine/Render/QuadDrawer.h"

#include <cstring>

#include "Engine/Render/CopyDrawer.h"
#include "Engine/Render/GeometryDrawer.h"

namespace zk {

const QuadDrawer& QuadDrawer::For(SDL_Renderer* renderer) {
    static const GeometryDrawer geometry;
    static const CopyDrawer copy;
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr &&
                          std::strcmp(info.name, "software") == 0;
    return software ? static_cast<const QuadDrawer&>(copy) : geometry;
}

}  // namespace zk
