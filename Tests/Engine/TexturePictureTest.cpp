#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Render/Pictures/TexturePicture.h"
#include "Engine/Render/Pipeline/DrawList.h"
#include "Engine/Render/Pipeline/QuadPainter.h"
#include "Engine/Render/Software/SoftwareCanvas.h"
#include "Tests/Engine/Drawing.h"
#include "Tests/Engine/RenderFixture.h"

namespace {

// A 64 x 48 picture in SDL_image's SVG format, transparent but for an opaque block (and the
// pixel right of it half transparent, so that the kept border is not only the block).
SDL_Surface* Framed(SDL_Rect block) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    SDL_FillRect(s, &block, SDL_MapRGBA(s->format, 200, 40, 90, 255));
    const SDL_Rect fringe{block.x + block.w, block.y, 1, block.h};
    SDL_FillRect(s, &fringe, SDL_MapRGBA(s->format, 200, 40, 90, 128));
    return s;
}

struct TextureSize {
    int w = 0;
    int h = 0;
};

TextureSize SizeOf(SDL_Texture* texture) {
    TextureSize size;
    SDL_QueryTexture(texture, nullptr, nullptr, &size.w, &size.h);
    return size;
}

TEST(TexturePictureTest, TrimmingKeepsTheOpaquePartAndOneTransparentPixelRoundIt) {
    zk::SoftwareCanvas canvas(8, 8);
    struct Case {
        const char* what;
        SDL_Surface* surface;
        SDL_Rect kept;
    };
    SDL_Surface* opaque = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(opaque, nullptr, SDL_MapRGBA(opaque->format, 1, 2, 3, 255));
    SDL_Surface* clear = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(clear, nullptr, 0);
    SDL_Surface* noAlpha = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGB888);
    SDL_FillRect(noAlpha, nullptr, 0);
    const Case cases[] = {
        {"a block inside", Framed({20, 30, 10, 6}), {19, 29, 13, 8}},
        {"a block at the top-left corner", Framed({0, 0, 10, 6}), {0, 0, 12, 7}},
        {"no transparent border", opaque, {0, 0, 64, 48}},
        {"nothing opaque", clear, {0, 0, 64, 48}},
        {"no alpha", noAlpha, {0, 0, 64, 48}},
    };
    for (const Case& c : cases) {
        const zk::TexturePicture p = zk::MakeTrimmedTexturePicture(canvas.renderer(), c.surface);
        ASSERT_NE(p.texture, nullptr) << c.what;
        EXPECT_EQ(p.width, 64) << c.what;
        EXPECT_EQ(p.height, 48) << c.what;
        const TextureSize size = SizeOf(p.texture);
        EXPECT_EQ(size.w, c.kept.w) << c.what;
        EXPECT_EQ(size.h, c.kept.h) << c.what;
        EXPECT_FLOAT_EQ(p.part.x, c.kept.x / 64.0f) << c.what;
        EXPECT_FLOAT_EQ(p.part.y, c.kept.y / 48.0f) << c.what;
        EXPECT_FLOAT_EQ(p.part.w, c.kept.w / 64.0f) << c.what;
        EXPECT_FLOAT_EQ(p.part.h, c.kept.h / 48.0f) << c.what;
    }
}

using TrimmedDrawingTest = RenderFixture;

// Whether some pixel within `reach` of (x, y) has another colour: an edge of what the canvas
// shows.
bool NearAnEdge(const zk::SoftwareCanvas& canvas, int size, int x, int y, int reach) {
    for (int j = std::max(0, y - reach); j <= std::min(size - 1, y + reach); ++j) {
        for (int i = std::max(0, x - reach); i <= std::min(size - 1, x + reach); ++i) {
            if (canvas.Pixel(i, j) != canvas.Pixel(x, y)) return true;
        }
    }
    return false;
}

// A trimmed picture, upright, turned or mirrored, drawn as geometry or copied, covers the pixels
// the whole one does. As geometry the software renderer picks the nearest texel from
// whole-texel corners, and a copy's box is rounded to whole pixels, so along the edges the
// choice may fall one texel (3.5 pixels here) the other way; nowhere else may a pixel differ.
TEST_F(TrimmedDrawingTest, ATrimmedPictureDrawsLikeTheWholeOne) {
    constexpr int kSize = 300;
    constexpr int kTexel = 4;
    zk::SoftwareCanvas whole(kSize, kSize);
    zk::SoftwareCanvas trimmed(kSize, kSize);
    const SDL_Rect block{20, 30, 10, 6};
    const zk::TexturePicture a = zk::MakeTexturePicture(whole.renderer(), Framed(block));
    const zk::TexturePicture b = zk::MakeTrimmedTexturePicture(trimmed.renderer(), Framed(block));
    ASSERT_LT(SizeOf(b.texture).w, 64) << "the picture was trimmed";
    struct Case {
        const char* what;
        float degrees;
        bool flipX;
    };
    for (const Drawing drawing : {Drawing::kGeometry, Drawing::kCopies})
        for (const Case& c : {Case{"upright", 0, false}, Case{"turned", 33, false},
                              Case{"mirrored", 0, true}, Case{"turned and mirrored", 120, true}}) {
            // The 64 x 48 picture drawn 3.5 times its size about the middle of the target.
            const float turn = c.degrees * 3.14159265f / 180.0f;
            SDL_FPoint corners[4];
            const float local[4][2] = {{-112, -84}, {112, -84}, {112, 84}, {-112, 84}};
            for (int i = 0; i < 4; ++i) {
                corners[i] = {150 + local[i][0] * std::cos(turn) - local[i][1] * std::sin(turn),
                              150 + local[i][0] * std::sin(turn) + local[i][1] * std::cos(turn)};
            }
            for (auto [canvas, picture] : {std::pair{&whole, &a}, std::pair{&trimmed, &b}}) {
                zk::DrawList list;
                list.Reset(kSize, kSize);
                zk::QuadPainter(list, kSize, kSize).Draw(*picture, corners, zk::Color{}, c.flipX);
                list.Draw(canvas->renderer(), *MakeDrawer(drawing, canvas->renderer()),
                          zk::DamageRegion::Whole(kSize, kSize));
            }
            int lit = 0;
            int awayFromEdges = 0;
            for (int y = 0; y < kSize; ++y) {
                for (int x = 0; x < kSize; ++x) {
                    lit += (whole.Pixel(x, y) & 0xFFFFFF) != 0;
                    awayFromEdges += whole.Pixel(x, y) != trimmed.Pixel(x, y) &&
                                     !NearAnEdge(whole, kSize, x, y, kTexel);
                }
            }
            EXPECT_GT(lit, 35 * 21)
                << NameOf(drawing) << ", " << c.what << ": the block and its fringe are drawn";
            EXPECT_EQ(awayFromEdges, 0)
                << NameOf(drawing) << ", " << c.what << ": pixels away from the edges that differ";
        }
}

}  // namespace
