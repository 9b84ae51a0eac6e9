#include "Engine/Render/Pictures/EdgeBleed.h"

#include <algorithm>

namespace zk {

namespace {

Uint32* Row(SDL_Surface* surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
}

// The alpha-weighted mean colour of the pixel's neighbours, as transparent ARGB; the pixel
// itself when none of them shows.
Uint32 NeighboursColour(SDL_Surface* surface, int x, int y) {
    Uint32 weight = 0;
    Uint32 sums[3] = {0, 0, 0};
    for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, surface->h - 1); ++ny) {
        const Uint32* row = Row(surface, ny);
        for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, surface->w - 1); ++nx) {
            const Uint32 pixel = row[nx];
            const Uint32 alpha = pixel >> 24;
            weight += alpha;
            for (int c = 0; c < 3; ++c) sums[c] += ((pixel >> (16 - 8 * c)) & 0xFF) * alpha;
        }
    }
    if (weight == 0) return Row(surface, y)[x];
    Uint32 colour = 0;
    for (int c = 0; c < 3; ++c) colour |= (sums[c] + weight / 2) / weight << (16 - 8 * c);
    return colour;
}

}  // namespace

void BleedIntoTransparentEdges(SDL_Surface* surface) {
    if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        SDL_LockSurface(surface) != 0) {
        return;
    }
    // Only transparent pixels change, and those weigh nothing as neighbours: one pass in place.
    for (int y = 0; y < surface->h; ++y) {
        Uint32* row = Row(surface, y);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] >> 24) == 0) row[x] = NeighboursColour(surface, x, y);
        }
    }
    SDL_UnlockSurface(surface);
}

}  // namespace zk
