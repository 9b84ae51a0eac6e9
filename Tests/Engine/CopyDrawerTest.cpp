#include <SDL.h>

#include <memory>

#include "Engine/Core/Quat.h"
#include "Engine/Render/CopyDrawer.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/GeometryDrawer.h"
#include "Engine/Render/QuadPainter.h"
#include "Engine/Render/TexturePicture.h"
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

// A copy of another size than its texture is scaled once and reused, in every damaged part
// and every frame it is drawn, and freed once it goes undrawn.
TEST_F(CopyDrawerTest, ScaledPicturesAreMadeOnceAndFreedWhenUndrawn) {
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 50, 50, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(white, nullptr, 0xFFFFFFFF);
    const zk::TexturePicture picture = zk::MakeTexturePicture(canvas_.renderer(), white);
    zk::DrawList list;
    list.Reset(kWidth, kHeight);
    zk::QuadPainter quads(list, kWidth, kHeight);
    SDL_FPoint corners[4];
    for (const float turn : {0.0f, 25.0f}) {
        quads.Corners({0, 0, 0}, zk::Quat::Euler({0, 0, turn}), {1, 1, 1}, {-1, -1, 1, 1}, corners);
        quads.Draw(picture, corners, {1, 1, 1, 1});
    }
    zk::DamageRegion damage(kWidth, kHeight);
    damage.Add({400, 800, 100, 100});
    damage.Add({600, 1000, 100, 100});
    zk::CopyDrawer copy(canvas_.renderer());
    for (int frame = 0; frame < 3; ++frame) {
        list.Draw(canvas_.renderer(), copy, damage);
        copy.EndFrame();
        EXPECT_EQ(copy.scaledCount(), 1) << "frame " << frame;
    }
    EXPECT_EQ(Pixel(470, 880), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(620, 1040), 0xFFFFFFFFu);
    for (int frame = 0; frame < 10; ++frame) copy.EndFrame();
    EXPECT_EQ(copy.scaledCount(), 0);

    // 3000 pixels across: drawn as geometry, with no picture made of its whole box.
    list.Reset(kWidth, kHeight);
    quads.Corners({0, 0, 0}, zk::Quat::Identity(), {1, 1, 1}, {-15, -15, 15, 15}, corners);
    quads.Draw(picture, corners, {1, 0, 0, 1});
    list.Draw(canvas_.renderer(), copy, zk::DamageRegion::Whole(kWidth, kHeight));
    EXPECT_EQ(copy.scaledCount(), 0);
    EXPECT_EQ(Pixel(10, 10), kRed);
    SDL_DestroyTexture(picture.texture);
}

}  // namespace
