/*
 * Chooses the drawing method by renderer kind; the copying drawer is given the renderer, the
 * geometry drawer needs none.
 */
#include "Engine/Render/QuadDrawer.h"

#include "Engine/Render/CopyDrawer.h"
#include "Engine/Render/GeometryDrawer.h"
#include "Engine/Render/SoftwareRendering.h"

namespace zk {

std::unique_ptr<QuadDrawer> QuadDrawer::For(SDL_Renderer* renderer) {
    if (IsSoftwareRenderer(renderer)) return std::make_unique<CopyDrawer>(renderer);
    return std::make_unique<GeometryDrawer>();
}

}  // namespace zk
