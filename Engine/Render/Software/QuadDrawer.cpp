/*
 * Picks the drawer by the renderer's kind; the caller owns it, and a CopyDrawer keeps the renderer
 * pointer for its resampling.
 */
#include "Engine/Render/Software/QuadDrawer.h"

#include "Engine/Render/Pictures/SoftwareRendering.h"
#include "Engine/Render/Software/CopyDrawer.h"
#include "Engine/Render/Software/GeometryDrawer.h"

namespace zk {

std::unique_ptr<QuadDrawer> QuadDrawer::For(SDL_Renderer* renderer) {
    if (IsSoftwareRenderer(renderer)) return std::make_unique<CopyDrawer>(renderer);
    return std::make_unique<GeometryDrawer>();
}

}  // namespace zk
