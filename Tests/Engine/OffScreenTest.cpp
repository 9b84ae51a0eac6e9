#include "Engine/Render/Pictures/SpriteTextures.h"
#include "Engine/Render/Text/FontFaces.h"
#include "Engine/Render/Text/TextLayout.h"
#include "Engine/Render/Text/TextTextures.h"
#include "Engine/Render/TextMeshPro.h"
#include "Tests/Engine/RenderFixture.h"

namespace {

// The view is 10.8 units wide and 19.2 high at 100 pixels per unit; a level designer's scene
// may leave pictures well outside it.
using OffScreenTest = RenderFixture;

TEST_F(OffScreenTest, ASpriteWhollyOutOfViewIsNotRasterised) {
    zk::SpriteRenderer& r = Sprite("Test/Red", {30, 0, 0});
    Draw();
    EXPECT_EQ(scene_.sprites().textureCount(), 0);
    r.transform().setPosition({6, 0, 0});  // from 5 to 7: its left edge inside the view
    Draw();
    EXPECT_EQ(scene_.sprites().textureCount(), 1);
    EXPECT_EQ(Pixel(kWidth - 5, 960), kRed);
}

TEST_F(OffScreenTest, ATextWhollyOutOfViewIsNotRasterised) {
    auto& text = Object("Parked", {30, 0, 0}).AddComponent<zk::TextMeshPro>();
    text.text = "English";
    text.fontSize = 10;
    Draw();
    EXPECT_EQ(scene_.texts().rasterised(), 0);
    text.transform().setPosition({0, 0, 0});
    Draw();
    EXPECT_EQ(scene_.texts().rasterised(), 1);
}

TEST_F(OffScreenTest, ATextWhoseObjectIsOutOfViewButWhoseLineReachesInIsDrawn) {
    auto& text = Object("Long", {-7, 0, 0}).AddComponent<zk::TextMeshPro>();
    text.text = "WWWWWWWW";
    text.fontSize = 10;  // an em is a unit: the line runs from -7 to about +1
    text.alignment = zk::TextAnchor::MiddleLeft;
    Draw();
    EXPECT_EQ(scene_.texts().rasterised(), 1);
    EXPECT_GT(LitIn(0, 860, 300, 1060), 1000);
}

// The bound the culling trusts must hold for every font of the game, at small and large sizes,
// for narrow, wide, joined and multi-line texts in every script the game writes.
TEST(TextBoundTest, NoTextOfTheGamesFontsOutgrowsItsBound) {
    const char* texts[] = {
        "W",        "WWWWWWWW", "Zelvik 0 / 15", "i",      "\xE2\x80\x94", "\xE2\xB8\xBB",
        "ffi fl",   "Русский",  "日本語",        "한국어", "繁體中文",     "简体中文",
        "a\nbb\nc", "Ünïcödé ß"};
    for (const auto& [font, file] : zk::FontFaces::Get().entries()) {
        for (const char* text : texts) {
            for (const int pixels : {2, 7, 20, 100}) {
                int width = 0;
                int height = 0;
                ASSERT_TRUE(zk::TextTextures::Measure(text, font, pixels, width, height)) << font;
                const zk::BlockBound bound = zk::BlockBoundEms(text);
                EXPECT_LE(width, bound.width * pixels) << font << " " << text << " @" << pixels;
                EXPECT_LE(height, bound.height * pixels) << font << " " << text << " @" << pixels;
            }
        }
    }
}

TEST(TextBoundTest, TheBoundCountsBytesOfTheLongestLineAndTheLines) {
    const zk::BlockBound empty = zk::BlockBoundEms("");
    EXPECT_FLOAT_EQ(empty.width, 1);
    EXPECT_FLOAT_EQ(empty.height, 3);
    const zk::BlockBound lines = zk::BlockBoundEms("ab\ncdef\n");
    EXPECT_FLOAT_EQ(lines.width, 5);
    EXPECT_FLOAT_EQ(lines.height, 7);
    EXPECT_FLOAT_EQ(zk::BlockBoundEms("日本").width, 7) << "three bytes each";
}

}  // namespace
