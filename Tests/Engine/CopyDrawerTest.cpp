#include <SDL.h>

#include <memory>

#include "Engine/Core/Quat.h"
#include "Engine/Render/Pictures/TexturePicture.h"
#include "Engine/Render/Pipeline/DrawList.h"
#include "Engine/Render/Pipeline/QuadPainter.h"
#include "Engine/Render/Software/CopyDrawer.h"
#include "Engine/Render/Software/GeometryDrawer.h"
#include "Tests/Engine/RenderFixture.h"

namespace {

using CopyDrawerTest = RenderFixture;

struct Coverage {
    // Pixels neither black nor the sprite's full red: the edge's filtered shades.
    int partial = 0;
    // The red summed over the frame, in whole pixels' worth.
    double area = 0;
};

Coverage RedCoverage(const zk::SoftwareCanvas& canvas) {
    Coverage c;
    for (int y = 0; y < canvas.surface()->h; ++y) {
        for (int x = 0; x < canvas.surface()->w; ++x) {
            const Uint32 red = (canvas.Pixel(x, y) >> 16) & 0xFF;
            c.partial += red > 0 && red < 255;
            c.area += red / 255.0;
        }
    }
    return c;
}

TEST_F(CopyDrawerTest, SoftwareRenderersCopyAndOthersDrawGeometry) {
    EXPECT_NE(dynamic_cast<zk::CopyDrawer*>(zk::QuadDrawer::For(canvas_.renderer()).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<zk::GeometryDrawer*>(zk::QuadDrawer::For(nullptr).get()), nullptr)
        << "no renderer to ask";
}

// A red square inside a transparent margin, turned 30 degrees: as geometry (nearest texels)
// its pixels are mostly all red or all black, a staircase along each edge; copied, filtering
// shades the edges, and the square covers as much. (A picture opaque up to its own border shows
// stepped edges either way, as it does with OpenGL: nothing outside it to blend with.)
TEST_F(CopyDrawerTest, TurnedSpritesAreCopiedWithShadedEdges) {
    Sprite("Test/RedInset", {0, 0, 0}, 2.4f).transform().setRotation(zk::Quat::Euler({0, 0, 30}));
    zk::SoftwareCanvas geometryCanvas(kWidth, kHeight);
    zk::SceneRenderer geometryScene(geometryCanvas.renderer(),
                                    std::make_unique<zk::GeometryDrawer>());
    Draw();
    geometryScene.Render(engine_.world());
    const Coverage copied = RedCoverage(canvas_);
    const Coverage stepped = RedCoverage(geometryCanvas);
    // Along its 800 pixels of outline geometry shades only where it picks one of the picture's
    // own edge texels (399 pixels); copies shade 1190.
    EXPECT_GT(copied.partial, 2 * stepped.partial)
        << "shaded edge pixels: copied " << copied.partial << ", as geometry " << stepped.partial;
    EXPECT_NEAR(copied.area, 40000, 600);
    EXPECT_NEAR(stepped.area, 40000, 600);
}

// A 64 x 64 picture: `inset` filled in from a margin of 4 transparent black pixels.
SDL_Surface* InsetPicture(Uint32 (*inset)(int x, int y)) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, 0);
    for (int y = 4; y < 60; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 4; x < 60; ++x) row[x] = inset(x, y);
    }
    return surface;
}

// The picture drawn 260 pixels square near the canvas's centre, turned `degrees`, over the
// `under` picture filling the canvas, if any, where `damage` says.
void DrawTurned(const zk::SoftwareCanvas& canvas, const zk::TexturePicture& picture, float degrees,
                const zk::DamageRegion& damage, const zk::TexturePicture* under) {
    const int width = canvas.surface()->w;
    const int height = canvas.surface()->h;
    zk::DrawList list;
    list.Reset(width, height);
    zk::QuadPainter quads(list, width, height);
    SDL_FPoint corners[4];
    if (under) {
        quads.Corners({0, 0, 0}, zk::Quat::Identity(), {1, 1, 1}, {-6, -10, 6, 10}, corners);
        quads.Draw(*under, corners, {1, 1, 1, 1});
    }
    quads.Corners({0.013f, 0.007f, 0}, zk::Quat::Euler({0, 0, degrees}), {1, 1, 1},
                  {-1.3f, -1.3f, 1.3f, 1.3f}, corners);
    quads.Draw(picture, corners, {1, 1, 1, 1});
    list.Draw(canvas.renderer(), zk::CopyDrawer(canvas.renderer()), damage);
}

// Over white, the edge of a turned red picture with a transparent black margin fades through
// pinks: its red stays full, where filtering with the margin's black would darken it. (SDL's
// blending of translucent pixels rounds down by up to 2 levels.)
TEST_F(CopyDrawerTest, TurnedEdgesFadeInTheirOwnColour) {
    constexpr Uint32 kBlendSlack = 252;
    const zk::TexturePicture red = zk::MakeTexturePicture(
        canvas_.renderer(), InsetPicture([](int, int) { return 0xFFFF0000u; }));
    SDL_Surface* whiteSurface =
        SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(whiteSurface, nullptr, 0xFFFFFFFF);
    const zk::TexturePicture white = zk::MakeTexturePicture(canvas_.renderer(), whiteSurface);
    DrawTurned(canvas_, red, 30, zk::DamageRegion::Whole(kWidth, kHeight), &white);
    int darkened = 0;
    int pink = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Uint32 p = Pixel(x, y);
            darkened += ((p >> 16) & 0xFF) < kBlendSlack;
            pink += (p & 0xFF) > 0 && (p & 0xFF) < 255;
        }
    }
    EXPECT_EQ(darkened, 0);
    EXPECT_GT(pink, 1000) << "the edge is shaded";
    SDL_DestroyTexture(red.texture);
    SDL_DestroyTexture(white.texture);
}

// A turned picture drawn in four damaged rectangles that meet inside it comes out, pixel for
// pixel, as it does drawn whole: a pixel's shade does not depend on the rectangle drawn.
TEST_F(CopyDrawerTest, TurnedPictureDrawnInPartsMatchesItDrawnWhole) {
    const zk::TexturePicture picture = zk::MakeTexturePicture(
        canvas_.renderer(),
        InsetPicture([](int x, int y) { return 0xFF000080u | (x * 4) << 16 | (y * 4) << 8; }));
    DrawTurned(canvas_, picture, 37, zk::DamageRegion::Whole(kWidth, kHeight), nullptr);
    zk::SoftwareCanvas parts(kWidth, kHeight);
    zk::DamageRegion quarters(kWidth, kHeight);
    for (const SDL_Rect& quarter :
         {SDL_Rect{0, 0, 531, 957}, {531, 0, 549, 957}, {0, 957, 531, 963}, {531, 957, 549, 963}}) {
        quarters.Add(quarter);
    }
    DrawTurned(parts, picture, 37, quarters, nullptr);
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) differing += Pixel(x, y) != parts.Pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(LitIn(400, 820, 680, 1100), 200 * 200);
    SDL_DestroyTexture(picture.texture);
}

// Tints are the texture's colour and alpha modulation, and clip rectangles hold for copies as
// they do for geometry.
TEST_F(CopyDrawerTest, CopiesKeepTintsAndClipRectangles) {
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 50, 50, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(white, nullptr, 0xFFFFFFFF);
    const zk::TexturePicture picture = zk::MakeTexturePicture(canvas_.renderer(), white);
    const SDL_Rect clip{500, 0, 1080, 1920};
    zk::DrawList list;
    list.Reset(kWidth, kHeight);
    zk::QuadPainter quads(list, kWidth, kHeight);
    quads.Clip(&clip);
    SDL_FPoint corners[4];
    quads.Corners({0, 0, 0}, zk::Quat::Euler({0, 0, 20}), {1, 1, 1}, {-1, -1, 1, 1}, corners);
    quads.Draw(picture, corners, {0, 0, 1, 0.5f});
    list.Draw(canvas_.renderer(), zk::CopyDrawer(canvas_.renderer()),
              zk::DamageRegion::Whole(kWidth, kHeight));
    EXPECT_EQ(Pixel(540, 960), 0xFF000080u) << "half blue over black";
    EXPECT_EQ(LitIn(0, 0, clip.x, kHeight), 0) << "lit pixels left of the clip rectangle";
    EXPECT_GT(LitIn(clip.x, 0, kWidth, kHeight), 100 * 200);
    SDL_DestroyTexture(picture.texture);
}

// A small picture drawn upright at another size than its own is resized once and copied in
// every damaged part and frame after, and freed once it goes undrawn; a growing one is resized
// at each size. A large picture is resampled where it is drawn and never resized.
TEST_F(CopyDrawerTest, SmallPicturesAreResizedOnceAndFreedWhenUndrawn) {
    const zk::TexturePicture picture = zk::MakeTexturePicture(
        canvas_.renderer(),
        InsetPicture([](int x, int y) { return 0xFF000080u | (x * 4) << 16 | (y * 4) << 8; }));
    zk::DrawList list;
    zk::QuadPainter quads(list, kWidth, kHeight);
    SDL_FPoint corners[4];
    const auto drawSquare = [&](float half, zk::Color tint) {
        list.Reset(kWidth, kHeight);
        quads.Corners({0, 0, 0}, zk::Quat::Identity(), {1, 1, 1}, {-half, -half, half, half},
                      corners);
        quads.Draw(picture, corners, tint);
    };
    zk::DamageRegion damage(kWidth, kHeight);
    damage.Add({400, 800, 100, 100});
    damage.Add({600, 1000, 100, 100});
    zk::CopyDrawer copy(canvas_.renderer());
    drawSquare(1, {1, 1, 1, 1});
    for (int frame = 0; frame < 3; ++frame) {
        list.Draw(canvas_.renderer(), copy, damage);
        copy.EndFrame();
        EXPECT_EQ(copy.resizedCount(), 1) << "frame " << frame;
    }
    // The square spans 440 to 640 both ways; less its 12.5-pixel margin, with the row and column
    // its filtered inner edge shades, 49 x 29 pixels of it lie in each damaged rectangle.
    EXPECT_EQ(LitIn(400, 800, 500, 900), 49 * 29);
    EXPECT_EQ(LitIn(600, 1000, 700, 1100), 29 * 49);
    for (int frame = 0; frame < 10; ++frame) copy.EndFrame();
    EXPECT_EQ(copy.resizedCount(), 0);

    for (int frame = 0; frame < 3; ++frame) {
        drawSquare(1 + 0.1f * frame, {1, 1, 1, 1});
        list.Draw(canvas_.renderer(), copy, damage);
        copy.EndFrame();
    }
    EXPECT_EQ(copy.resizedCount(), 2) << "a growing picture: a copy per size, kept two frames";
    for (int frame = 0; frame < 10; ++frame) copy.EndFrame();

    // 3000 pixels across.
    drawSquare(15, {1, 0, 0, 1});
    for (int frame = 0; frame < 2; ++frame) {
        list.Draw(canvas_.renderer(), copy, zk::DamageRegion::Whole(kWidth, kHeight));
        copy.EndFrame();
    }
    EXPECT_EQ(copy.resizedCount(), 0);
    // Pixel 10 lies 970.5 pixels into the square: texel 20.2, whose red is 4 a texel.
    EXPECT_NEAR(static_cast<int>(Pixel(10, 10) >> 16 & 0xFF), 81, 2);
    EXPECT_EQ(Pixel(10, 10) & 0xFF00FFFFu, 0xFF000000u) << "tinted red, opaque";
    SDL_DestroyTexture(picture.texture);
}

}  // namespace
