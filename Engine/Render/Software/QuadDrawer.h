#pragma once

#include <SDL.h>

#include <array>
#include <memory>

namespace zk {

// A textured quad's corners in the order top-left, top-right, bottom-right, bottom-left of the
// picture as laid out on the target; its texture coordinates say which part of the texture,
// and which way round, lies at each.
using QuadCorners = std::array<SDL_Vertex, 4>;

// Puts one textured quad onto an SDL renderer's target, clipped to its clip rectangle. Each
// renderer kind has the drawer that gives it the best picture: SDL's software renderer samples
// triangles without filtering, so there quads that a copy can express are copied, filtered.
// A drawer serves one renderer. Back-end private.
class QuadDrawer {
public:
    virtual ~QuadDrawer() = default;
    // False when the renderer refused (SDL_GetError says why). A null texture fills with the
    // vertex colours.
    virtual bool Draw(SDL_Renderer* renderer, SDL_Texture* texture,
                      const QuadCorners& corners) const = 0;
    // Frees what the drawer made for quads not drawn for a while; call once per frame.
    virtual void EndFrame() {}

    // The drawer for this renderer: copies for SDL's software renderer, geometry elsewhere.
    static std::unique_ptr<QuadDrawer> For(SDL_Renderer* renderer);
};

}  // namespace zk
