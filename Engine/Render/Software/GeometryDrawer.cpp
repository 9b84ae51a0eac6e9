/*
 * Splits the quad along its top-left to bottom-right diagonal into two triangles sharing those
 * corners, in one SDL call.
 */
#include "Engine/Render/Software/GeometryDrawer.h"

namespace zk {

namespace {

constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

bool GeometryDrawer::Draw(SDL_Renderer* renderer, SDL_Texture* texture,
                          const QuadCorners& corners) const {
    return SDL_RenderGeometry(renderer, texture, corners.data(), 4, kQuadIndices, 6) == 0;
}

}  // namespace zk
