// The software renderer's filtered drawing of one sprite, as a battle's frames draw its spinning
// UFOs: a 160 x 160 picture (an opaque disc in a transparent margin, shaded) drawn through
// CopyDrawer onto a 540 x 960 software canvas, whole, at the angle of the benchmark's argument,
// once per iteration. Items are the pixels of the sprite's box, so the rate is box pixels per
// second. At 0 degrees and its own size the drawing is a 1:1 copy; at 0 degrees and 150 x 150
// it is a resized copy made once; at 30 degrees it is resampled on every iteration.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>

#include "Engine/Render/Pictures/TexturePicture.h"
#include "Engine/Render/Software/CopyDrawer.h"
#include "Engine/Render/Software/SoftwareCanvas.h"

namespace {

constexpr int kSide = 160;

SDL_Surface* Disc() {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, 0);
    for (int y = 0; y < kSide; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < kSide; ++x) {
            const int dx = x - kSide / 2;
            const int dy = y - kSide / 2;
            if (dx * dx + dy * dy < 70 * 70) row[x] = 0xFF000000u | (x + y) << 8 | 0x400080u;
        }
    }
    return surface;
}

zk::QuadCorners Quad(float side, float degrees) {
    const float c = std::cos(degrees * 3.14159265f / 180);
    const float s = std::sin(degrees * 3.14159265f / 180);
    const float h = side / 2;
    const SDL_FPoint local[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    zk::QuadCorners corners;
    for (int i = 0; i < 4; ++i) {
        corners[i] = {
            {270.3f + local[i].x * c - local[i].y * s, 480.6f + local[i].x * s + local[i].y * c},
            {255, 255, 255, 255},
            uv[i]};
    }
    return corners;
}

void BM_SpriteCopy(benchmark::State& state) {
    zk::SoftwareCanvas canvas(540, 960);
    const zk::TexturePicture picture = zk::MakeTexturePicture(canvas.renderer(), Disc());
    zk::CopyDrawer drawer(canvas.renderer());
    const float side = static_cast<float>(state.range(0));
    const zk::QuadCorners corners = Quad(side, static_cast<float>(state.range(1)));
    for (auto _ : state) {
        drawer.Draw(canvas.renderer(), picture.texture, corners);
        SDL_RenderFlush(canvas.renderer());
        drawer.EndFrame();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(side * side));
    SDL_DestroyTexture(picture.texture);
}

}  // namespace

BENCHMARK(BM_SpriteCopy)
    ->ArgNames({"side", "degrees"})
    ->Args({kSide, 0})
    ->Args({150, 0})
    ->Args({kSide, 30})
    ->Args({150, 30});
