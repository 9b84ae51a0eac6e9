/*
 * Draws sprites into a frame and checks the resulting pixels: place, size, turning, drawing order,
 * tint, aspect and the limits on picture files. Most tests place renderers in the fixture's world,
 * call Draw and then read single pixels or count those of one colour along a row or column. The
 * world origin falls on column 540, row 960, with 100 pixels to a unit. Tests that need picture
 * files of their own write them to a scratch folder and put it at the front of the search list.
 */
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Quat.h"
#include "Engine/Render/Pictures/SpriteTextures.h"
#include "Engine/Render/Pipeline/SoftwareScreenshot.h"
#include "Tests/Engine/RenderFixture.h"
#include "Tests/Engine/TempFolder.h"

namespace {

using SpriteDrawingTest = RenderFixture;

TEST_F(SpriteDrawingTest, SpriteCoversTheSquareItsTransformGives) {
    // The centre (2, 3) lands on column 540 + 200 = 740 and row 960 - 300 = 660, since world y
    // points up and rows count down. The single pixels checked near the edges lie about 5 pixels
    // inside or outside them.
    Sprite("Test/Red", {2, 3, 0});
    Draw();
    // 2 x 2 units at 100 pixels per unit: columns 640..839, rows 560..759.
    EXPECT_EQ(Pixel(740, 660), kRed);
    EXPECT_EQ(Pixel(645, 565), kRed);
    EXPECT_EQ(Pixel(835, 755), kRed);
    EXPECT_EQ(Pixel(635, 660), kBlack);
    EXPECT_EQ(Pixel(845, 660), kBlack);
    EXPECT_EQ(Pixel(740, 555), kBlack);
    EXPECT_EQ(Pixel(740, 765), kBlack);
    EXPECT_NEAR(CountInRow(660, kRed), 200, 2);
    EXPECT_NEAR(CountInColumn(740, kRed), 200, 2);
}

TEST_F(SpriteDrawingTest, ParentScaleAndRotationCarryOverToTheQuad) {
    zk::GameObject& parent = Object("Parent", {-2, 0, 0});
    parent.transform().setLocalScale({2, 1, 1});
    parent.transform().setLocalRotation(zk::Quat::Euler({0, 0, 90}));
    zk::SpriteRenderer& child = Sprite("Test/Red", {0, 0, 0}, 1.0f);
    // With false the child's own values are taken as relative to the parent, so it inherits the
    // scale and the turn. The parent at x = -2 puts the centre on column 540 - 200 = 340.
    child.transform().SetParent(&parent.transform(), false);
    Draw();
    // Scaled to 2 x 1 along the parent's axes, then turned a quarter: 1 wide, 2 tall.
    EXPECT_NEAR(CountInRow(960, kRed), 100, 2);
    EXPECT_NEAR(CountInColumn(340, kRed), 200, 2);
}

// The width shrinks with the cosine of the angle: 200 × cos 60° = 100 and 200 × cos 80° ≈ 35. The
// sign of the angle makes no difference, and the height, which runs along the axis, keeps its 200
// pixels.
TEST_F(SpriteDrawingTest, TurningAboutAnUprightAxisNarrowsTheSprite) {
    struct Case {
        float degrees;
        int width;
    };
    for (const Case c : {Case{0, 200}, Case{60, 100}, Case{-60, 100}, Case{80, 35}}) {
        zk::SpriteRenderer& r = Sprite("Test/Red", {0, 0, 0});
        r.transform().setRotation(zk::Quat::Euler({0, c.degrees, 0}));
        Draw();
        EXPECT_NEAR(CountInRow(960, kRed), c.width, 2) << "turned " << c.degrees << " degrees";
        EXPECT_NEAR(CountInColumn(540, kRed), 200, 2) << "turned " << c.degrees << " degrees";
        zk::Destroy(r.gameObject());
        engine_.world().FlushDestroyed();
    }
}

// Each pair is set up so that the winner shows one rule: Ufo is above Default and Effects above
// Ufo whatever the order numbers, a higher order wins within a layer, a smaller z wins within an
// order, and with all equal the sprite created later, blue, is on top.
TEST_F(SpriteDrawingTest, DrawingOrderFollowsLayerThenOrderThenDepthThenCreation) {
    struct Case {
        const char* redLayer;
        int redOrder;
        float redZ;
        const char* blueLayer;
        int blueOrder;
        float blueZ;
        Uint32 top;
    };
    const Case cases[] = {
        {"Default", 1, 0, "Default", 0, 0, kRed},  {"Default", 0, 0, "Default", 1, 0, kBlue},
        {"Default", 10, 0, "Ufo", -5, 0, kBlue},   {"Effects", -5, 0, "Ufo", 10, 0, kRed},
        {"Default", 0, 1, "Default", 0, 0, kBlue}, {"Default", 0, -1, "Default", 0, 0, kRed},
        {"Default", 0, 0, "Default", 0, 0, kBlue},
    };
    for (const Case& c : cases) {
        zk::SpriteRenderer& red = Sprite("Test/Red", {0, 0, c.redZ});
        red.sortingLayerName = c.redLayer;
        red.sortingOrder = c.redOrder;
        zk::SpriteRenderer& blue = Sprite("Test/Blue", {0.5f, 0, c.blueZ});
        blue.sortingLayerName = c.blueLayer;
        blue.sortingOrder = c.blueOrder;
        Draw();
        // Red covers columns 440 to 639 and blue, half a unit to the right, 490 to 689, so column
        // 560 lies in both and shows whichever was drawn last.
        EXPECT_EQ(Pixel(560, 960), c.top)
            << "red " << c.redLayer << "/" << c.redOrder << "/z" << c.redZ << " against blue "
            << c.blueLayer << "/" << c.blueOrder << "/z" << c.blueZ;
        zk::Destroy(red.gameObject());
        zk::Destroy(blue.gameObject());
        engine_.world().FlushDestroyed();
    }
}

TEST_F(SpriteDrawingTest, TintMultipliesAndHiddenRenderersDrawNothing) {
    zk::SpriteRenderer& white = Sprite("Test/White", {-3, 0, 0});
    white.color = {0, 0, 1, 1};
    zk::SpriteRenderer& off = Sprite("Test/Red", {3, 0, 0});
    off.setEnabled(false);
    zk::SpriteRenderer& inactive = Sprite("Test/Red", {0, 5, 0});
    inactive.gameObject().SetActive(false);
    Draw();
    EXPECT_EQ(At(-3, 0), kBlue);
    EXPECT_EQ(At(3, 0), kBlack);
    EXPECT_EQ(At(0, 5), kBlack);
}

TEST_F(SpriteDrawingTest, PictureKeepsItsAspectInsideTheQuad) {
    // A 2:1 picture in a 4 × 4 unit quad fills the width, 400 pixels, and half the height, 200,
    // instead of being stretched.
    zk::SpriteRenderer& wide = Sprite("Test/Wide", {0, 0, 0}, 4.0f);
    Draw();
    EXPECT_NEAR(CountInRow(960, kGreen), 400, 2);
    EXPECT_NEAR(CountInColumn(540, kGreen), 200, 2);
    wide.sprite = "Test/Magenta";  // a PNG, 2:1 as well
    Draw();
    EXPECT_NEAR(CountInRow(960, 0xFFFF00FF), 400, 2);
    EXPECT_NEAR(CountInColumn(540, 0xFFFF00FF), 200, 2);
}

TEST_F(SpriteDrawingTest, SvgIsRasterisedAtTheDrawnSizeAndCached) {
    zk::SpriteRenderer& r = Sprite("Test/Red", {0, 0, 0});
    Draw();
    Draw();
    EXPECT_EQ(scene_.sprites().textureCount(), 1);
    // At 6 units the sprite needs 600 pixels instead of 200, so a second texture is made; the
    // first stays in the cache, hence 2.
    r.size = {6, 6, 0};
    Draw();
    EXPECT_EQ(scene_.sprites().textureCount(), 2);
    EXPECT_NEAR(CountInRow(960, kRed), 600, 2);
}

TEST_F(SpriteDrawingTest, MissingSpriteWarnsOnceAndDrawsNothing) {
    zk::LogCapture log;
    Sprite("Test/NoSuchPicture", {0, 0, 0});
    Draw();
    Draw();
    EXPECT_EQ(log.count(zk::LogLevel::Info,
                        "warning: sprite \"Test/NoSuchPicture\" cannot be loaded: no "
                        "Sprites/Test/NoSuchPicture.svg or .png"),
              1);
    EXPECT_EQ(At(0, 0), kBlack);
}

TEST_F(SpriteDrawingTest, SvgsPastTheLimitsAreDrawnWithinThemOrRefused) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "Sprites/Test");
    // 9.6 million by 4.8 million pixels at its own size, which no unit-free side states.
    TempFolder::Write(folder / "Sprites/Test/Inches.svg",
                      R"(<svg xmlns="http://www.w3.org/2000/svg" width="100000in" )"
                      R"(height="50000in"><rect width="100000in" height="50000in" )"
                      R"(fill="#00ff00"/></svg>)");
    std::string crowded = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)";
    for (int shape = 0; shape < 2001; ++shape) {
        crowded += R"(<rect width="10" height="10" fill="#f00"/>)";
    }
    TempFolder::Write(folder / "Sprites/Test/Crowded.svg", crowded + "</svg>");
    std::vector<std::filesystem::path> dirs = zk::Assets::SearchDirs();
    // Added in front of the existing folders rather than replacing them, so the scratch pictures
    // are looked for first.
    dirs.insert(dirs.begin(), folder.path());
    zk::Assets::SetSearchDirs(dirs);
    zk::LogCapture log;

    Sprite("Test/Inches", {0, 0, 0}, 4.0f);
    Sprite("Test/Crowded", {0, 5, 0});
    Draw();
    EXPECT_NEAR(CountInRow(960, kGreen), 400, 2);
    EXPECT_NEAR(CountInColumn(540, kGreen), 200, 2);
    EXPECT_EQ(At(0, 5), kBlack);
    EXPECT_EQ(log.count(zk::LogLevel::Info,
                        "warning: sprite \"Test/Crowded\" cannot be loaded: 2001 shapes, more "
                        "than the 2000 an SVG may have"),
              1);
}

// One warning each, nothing drawn, and the picture never decoded: a 20,000-pixel square PNG
// would take 1.6 GB, a polygon of 640,000 points 74 s, 2,000 layers filling the picture 18 s.
TEST_F(SpriteDrawingTest, PicturesThatWouldCostTooMuchAreRefusedBeforeTheyAreDecoded) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "Sprites/Test");
    const auto write = [&](const std::string& name, const std::string& bytes) {
        TempFolder::Write(folder / ("Sprites/Test/" + name), bytes);
    };
    // A PNG's signature and header chunk are all that is read of it.
    const auto pngHeader = [](std::uint32_t width, std::uint32_t height) {
        // The length of 16 is given because the text holds zero bytes, at which a plain C string
        // would end: 8 bytes of signature, 4 of chunk length and 4 of chunk name.
        std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (const std::uint32_t side : {width, height}) {
            // PNG stores the sides with the highest byte first: 20000 is 0x4E20 and becomes 00 00
            // 4E 20.
            for (int shift = 24; shift >= 0; shift -= 8) bytes += char((side >> shift) & 0xFF);
        }
        return bytes + std::string("\x08\x06\0\0\0", 5);
    };
    write("Huge.png", pngHeader(20000, 20000));
    write("Narrow.png", pngHeader(2049, 1));
    write("Bitmap.png", "BM" + std::string(100, '\0'));
    // The header is 16 + 8 + 5 = 29 bytes, so with 4 MiB of zeros the file has 4194333 bytes, 29
    // over the limit, while its 16 × 16 pixels are well within.
    write("Heavy.png", pngHeader(16, 16) + std::string(4 * 1024 * 1024, '\0'));
    const auto svg = [](const std::string& body) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)" + body +
               "</svg>";
    };
    std::string points;
    for (int point = 0; point < 4001; ++point) points += std::to_string(point % 97) + ",50 ";
    write("Points.svg", svg(R"(<polygon fill="#f00" points=")" + points + R"("/>)"));
    std::string moves;
    for (int move = 0; move < 2001; ++move) moves += "M1 1z";
    write("SubPaths.svg", svg(R"(<path fill="#f00" d=")" + moves + R"("/>)"));
    // The outline is 4 × 98 = 392 units long; divided by 0.0001 that is the 3920000 dashes the
    // message reports.
    write("Dashes.svg", svg(R"(<rect width="98" height="98" stroke="#f00" )"
                            R"(stroke-dasharray="0.0001"/>)"));
    std::string layers;
    for (int layer = 0; layer < 33; ++layer) layers += R"(<rect width="100" height="100"/>)";
    write("Layers.svg", svg(layers));
    std::vector<std::filesystem::path> dirs = zk::Assets::SearchDirs();
    dirs.insert(dirs.begin(), folder.path());
    zk::Assets::SetSearchDirs(dirs);
    zk::LogCapture log;

    const std::vector<std::pair<std::string, std::string>> refusals{
        {"Huge", "20000 × 20000 pixels, more than the 2048 × 2048 a PNG may have"},
        {"Narrow", "2049 × 1 pixels, more than the 2048 × 2048 a PNG may have"},
        {"Bitmap", "not a PNG file"},
        {"Heavy", "4194333 bytes, more than the 4194304 a PNG may have"},
        {"Points", "4001 points, more than the 4000 an SVG may have"},
        {"SubPaths", "2001 sub-paths, more than the 2000 an SVG may have"},
        {"Dashes", "about 3920000 dashes, more than the 10000 an SVG may have"},
        {"Layers", "shapes that cover the picture 33 times over, more than the 32 an SVG may have"},
    };
    for (const auto& refusal : refusals) Sprite("Test/" + refusal.first, {0, 0, 0}, 4.0f);
    Draw();
    Draw();
    EXPECT_EQ(At(0, 0), kBlack);
    for (const auto& [name, reason] : refusals) {
        EXPECT_EQ(log.count(zk::LogLevel::Info,
                            "warning: sprite \"Test/" + name + "\" cannot be loaded: " + reason),
                  1)
            << name;
    }
    // Equal totals mean that no other line was logged, so each refused picture accounts for
    // exactly one even after two draws.
    EXPECT_EQ(log.lines().size(), refusals.size());
}

TEST_F(SpriteDrawingTest, PngWithinTheLimitsIsDrawnAtItsAspect) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "Sprites/Test");
    // The picture is 40 × 20 pixels, so the 400 × 200 expected below come from scaling it up
    // tenfold with its 2:1 shape kept.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, 0xFF00FF00u);
    ASSERT_EQ(IMG_SavePNG(picture, (folder / "Sprites/Test/Green.png").c_str()), 0);
    SDL_FreeSurface(picture);
    std::vector<std::filesystem::path> dirs = zk::Assets::SearchDirs();
    dirs.insert(dirs.begin(), folder.path());
    zk::Assets::SetSearchDirs(dirs);
    Sprite("Test/Green", {0, 0, 0}, 4.0f);
    Draw();
    EXPECT_NEAR(CountInRow(960, kGreen), 400, 2);
    EXPECT_NEAR(CountInColumn(540, kGreen), 200, 2);
}

TEST_F(SpriteDrawingTest, SoftwareScreenshotWritesTheFrameAsPng) {
    TempFolder folder;
    Sprite("Test/Red", {2, 3, 0});
    const auto file = folder / "shot.png";
    zk::WriteSoftwareScreenshot(engine_.world(), kWidth, kHeight, file);
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Converted to ARGB so a pixel read as a Uint32 can be compared with the colour constants,
    // whatever layout the PNG loader chose.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(argb->w, kWidth);
    EXPECT_EQ(argb->h, kHeight);
    const auto pixel = [argb](int x, int y) {
        // The pitch is the row length in bytes and may include padding, so the row offset comes
        // from it and not from the width; dividing by 4 turns it into pixels.
        return static_cast<const Uint32*>(argb->pixels)[y * argb->pitch / 4 + x];
    };
    EXPECT_EQ(pixel(740, 660), kRed);
    EXPECT_EQ(pixel(10, 10), kBlack);
    SDL_FreeSurface(argb);
    EXPECT_THROW(zk::WriteSoftwareScreenshot(engine_.world(), kWidth, kHeight,
                                             folder / "no-such-folder" / "shot.png"),
                 std::runtime_error);
}

}  // namespace
