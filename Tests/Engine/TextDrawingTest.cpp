/*
 * Draws distance-field and plain mesh text through the render fixture and judges the result by
 * counting lit or coloured pixels in parts of the canvas. The drawing tests put a text on an
 * object, call Draw() and measure, often drawing again to see what a second frame rebuilds. An
 * object at the origin lands on pixel (540, 960) and a world unit spans 100 pixels; rows grow
 * downwards while world y grows upwards. The last tests leave the canvas out and check text
 * access, block placement and font fitting directly.
 */
#include "Engine/Core/Log.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Text.h"
#include "Engine/Render/Text/FontFaces.h"
#include "Engine/Render/Text/FontLibrary.h"
#include "Engine/Render/Text/TextLayout.h"
#include "Engine/Render/Text/TextTextures.h"
#include "Engine/Render/TextMesh.h"
#include "Engine/Render/TextMeshPro.h"
#include "Tests/Engine/RenderFixture.h"

namespace {

using TextDrawingTest = RenderFixture;

zk::TextMeshPro& ProText(zk::GameObject& object, const std::string& text) {
    auto& pro = object.AddComponent<zk::TextMeshPro>();
    pro.text = text;
    pro.fontSize = 10;  // one world unit per em: 100 pixels
    return pro;
}

TEST_F(TextDrawingTest, DistanceFieldTextIsDrawnAroundItsObjectAndRasterisedOnce) {
    ProText(Object("Title", {0, 0, 0}), "Zelvik");
    Draw();
    Draw();
    // The rectangle reaches 200 pixels to each side of the object's pixel (540, 960) and 100 above
    // and below it. The two checks after it leave a margin beyond that rectangle and require the
    // rest of the height to stay dark.
    EXPECT_GT(LitIn(340, 860, 740, 1060), 3000);
    EXPECT_EQ(LitIn(0, 0, kWidth, 800), 0);
    EXPECT_EQ(LitIn(0, 1120, kWidth, kHeight), 0);
    EXPECT_EQ(scene_.texts().rasterised(), 1);
}

TEST_F(TextDrawingTest, ChangingTheTextOrItsLookRasterisesAgain) {
    zk::TextMeshPro& text = ProText(Object("Score", {0, 0, 0}), "10");
    Draw();
    text.text = "11";
    Draw();
    text.fontMaterial.SetColor(zk::FontMaterial::kFaceColor, {1, 0, 0, 1});
    Draw();
    Draw();
    // Four frames give three rasterisations: the first, the one after the new text and the one
    // after the new face colour. The last frame changes nothing and must reuse the picture.
    EXPECT_EQ(scene_.texts().rasterised(), 3);
}

TEST_F(TextDrawingTest, OutlineWidensTheDrawnText) {
    zk::TextMeshPro& text = ProText(Object("Title", {0, 0, 0}), "I");
    text.fontMaterial.SetColor(zk::FontMaterial::kFaceColor, {0, 0, 1, 1});
    Draw();
    const int plainBlue = CountInRow(960, kBlue);
    text.fontMaterial.SetColor(zk::FontMaterial::kOutlineColor, {1, 0, 0, 1});
    // This gives about 10 red pixels on each side, 20 across the row; asking for 16 leaves room
    // for blended edge pixels that are not pure red.
    text.fontMaterial.SetFloat(zk::FontMaterial::kOutlineWidth, 0.5f);
    Draw();
    // Half of a fifth of 100 pixels on each side.
    EXPECT_GE(CountInRow(960, kRed), 16);
    // The outline has to grow outwards: if it ate into the face, the blue stem would become
    // narrower than before.
    EXPECT_NEAR(CountInRow(960, kBlue), plainBlue, 3);
}

TEST_F(TextDrawingTest, PlainMeshTextNeedsAnEnabledMeshRenderer) {
    zk::GameObject& object = Object("Label", {0, 0, 0});
    auto& mesh = object.AddComponent<zk::TextMesh>();
    mesh.text = "Lives";
    mesh.fontSize = 100;
    mesh.characterSize = 0.1f;  // 100 x 0.1 / 10 = one unit per em
    Draw();
    EXPECT_EQ(LitIn(0, 0, kWidth, kHeight), 0);
    auto& renderer = object.AddComponent<zk::MeshRenderer>();
    Draw();
    EXPECT_GT(LitIn(340, 860, 740, 1060), 2000);
    // Disabling the renderer must hide the text again, just as having none did before the first
    // frame.
    renderer.setEnabled(false);
    Draw();
    EXPECT_EQ(LitIn(0, 0, kWidth, kHeight), 0);
}

TEST_F(TextDrawingTest, AnchorPlacesTheBlockOnTheObject) {
    auto& mesh = Object("Label", {0, 0, 0}).AddComponent<zk::TextMesh>();
    mesh.gameObject().AddComponent<zk::MeshRenderer>();
    mesh.text = "HHHH";
    mesh.fontSize = 100;
    mesh.anchor = zk::TextAnchor::LowerLeft;
    Draw();
    // Entirely up and to the right of the object's pixel (540, 960).
    EXPECT_GT(LitIn(540, 700, kWidth, 960), 2000);
    // The dark areas stop two pixels short of the object's column and row, which leaves room for
    // soft glyph edges. H has no descender, so nothing should hang below the anchor.
    EXPECT_EQ(LitIn(0, 0, 538, kHeight), 0);
    EXPECT_EQ(LitIn(0, 962, kWidth, kHeight), 0);
}

TEST_F(TextDrawingTest, AutoSizingShrinksTextToItsBox) {
    zk::TextMeshPro& text = ProText(Object("Box", {0, 0, 0}), "A long line of text");
    // Centred on the object, the box covers columns 440 to 640 and rows 910 to 1010. At the upper
    // limit of 50 an em would be 500 pixels, so the line fits only if its size is brought down.
    text.rectSize = {2, 1, 0};
    text.enableAutoSizing = true;
    text.fontSizeMin = 1;
    text.fontSizeMax = 50;
    Draw();
    EXPECT_GT(LitIn(440, 910, 640, 1010), 500);
    EXPECT_EQ(LitIn(0, 0, 437, kHeight), 0);
    EXPECT_EQ(LitIn(643, 0, kWidth, kHeight), 0);
}

// As the language menu: each name auto-sized in its own face, more faces than stay open. Once
// drawn, the frames after open none again, and every name is still drawn.
TEST_F(TextDrawingTest, AutoSizedTextsInManyFacesOpenEachFaceOnceOnly) {
    const char* const fonts[][2] = {{"NotoSansCJKjp-RegularSDF", "日本語"},
                                    {"NotoSansCJKkr-RegularSDF", "한국어"},
                                    {"NotoSansCJKsc-RegularSDF", "简体中文"},
                                    {"NotoSansCJKtc-RegularSDF", "繁體中文"},
                                    {"NotoSans-RegularSDF", "English"}};
    // The faces are reached through a shared Get(), so they are reset before anything is measured.
    zk::FontFaces::Get().Reset();
    // The names stand 4 units apart in boxes 2 units high, so neighbours never meet: the first box
    // covers y 7 to 9, the next 3 to 5. The row formula at the end repeats this start and step and
    // must change with them.
    float y = 8;
    for (const auto& [font, name] : fonts) {
        zk::TextMeshPro& text = ProText(Object(name, {0, y, 0}), name);
        text.setFont(*zk::FontLibrary::Load(std::string("Fonts/") + font));
        text.rectSize = {6, 2, 0};
        text.enableAutoSizing = true;
        text.fontSizeMin = 1;
        text.fontSizeMax = 10;
        y -= 4;
    }
    Draw();
    // How many openings the first frame needs is not asserted; its count is the baseline that
    // later frames may not exceed.
    const long long openings = zk::FontFaces::Get().openings();
    Draw();
    Draw();
    EXPECT_EQ(zk::FontFaces::Get().openings(), openings)
        << "expected no face opened after the first frame, got "
        << zk::FontFaces::Get().openings() - openings;
    EXPECT_LE(zk::FontFaces::Get().openCount(), zk::FontFaces::kOpenFaces);
    for (int i = 0; i < 5; ++i) {
        // 100 pixels per unit from the centre row 960: names at rows 160, 560, ... 1760.
        const int row = 960 - (8 - 4 * i) * 100;
        EXPECT_GT(LitIn(240, row - 80, 840, row + 80), 1000) << fonts[i][1];
    }
}

TEST_F(TextDrawingTest, UnknownFontWarnsOnceAndDrawsNothing) {
    // Capturing starts before the font is set, so a warning given at that point would be counted
    // along with those from the two frames.
    zk::LogCapture log;
    zk::TextMeshPro& text = ProText(Object("Odd", {0, 0, 0}), "text");
    text.setFont({"NoSuchFontForDrawing", zk::FontMaterial::ForFont("NoSuchFontForDrawing")});
    Draw();
    Draw();
    EXPECT_EQ(log.count(zk::LogLevel::Info,
                        "warning: font \"NoSuchFontForDrawing\" is not in Fonts/fonts.json"),
              1);
    EXPECT_EQ(LitIn(0, 0, kWidth, kHeight), 0);
}

TEST(TextAccessTest, GetAndSetReachWhicheverTextTheObjectCarries) {
    zk::Engine engine;
    zk::GameObject& pro = engine.world().CreateObject("Pro");
    pro.AddComponent<zk::TextMeshPro>().text = "a";
    zk::GameObject& mesh = engine.world().CreateObject("Mesh");
    mesh.AddComponent<zk::TextMesh>().text = "b";
    zk::GameObject& none = engine.world().CreateObject("None");
    zk::SetText(pro, "A");
    zk::SetText(mesh, "B");
    EXPECT_EQ(zk::GetText(pro), "A");
    EXPECT_EQ(zk::GetText(mesh), "B");
    // An object without a text component makes both calls throw, rather than yield an empty string
    // or do nothing.
    EXPECT_THROW(zk::GetText(none), zk::NullReference);
    EXPECT_THROW(zk::SetText(none, "x"), zk::NullReference);
}

TEST(TextLayoutTest, BlocksSitAtTheirAnchorInTheBox) {
    struct Case {
        zk::TextAnchor anchor;
        float boxW, boxH;
        zk::LocalRect expected;
    };
    const Case cases[] = {
        {zk::TextAnchor::MiddleCenter, 0, 0, {-1, -0.5f, 1, 0.5f}},
        {zk::TextAnchor::UpperLeft, 0, 0, {0, -1, 2, 0}},
        {zk::TextAnchor::LowerRight, 0, 0, {-2, 0, 0, 1}},
        {zk::TextAnchor::UpperLeft, 10, 4, {-5, 1, -3, 2}},
        {zk::TextAnchor::MiddleRight, 10, 4, {3, -0.5f, 5, 0.5f}},
        {zk::TextAnchor::LowerCenter, 10, 4, {-1, -2, 1, -1}},
    };
    // A 2 x 1 block is placed in a box centred on the origin, with y upwards. In the 10 x 4 box
    // the upper left corner is (-5, 2), so the block spans x -5 to -3 and y 1 to 2. A box of size
    // zero shrinks to the origin, and the block's own anchor point lands there.
    for (const Case& c : cases) {
        const zk::LocalRect r = zk::PlaceBlock(c.boxW, c.boxH, 2, 1, c.anchor);
        EXPECT_FLOAT_EQ(r.x0, c.expected.x0) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(r.y0, c.expected.y0) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(r.x1, c.expected.x1) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(r.y1, c.expected.y1) << static_cast<int>(c.anchor);
    }
}

TEST(TextLayoutTest, FittingTakesTheTighterSideWithinTheLimits) {
    // Each side is divided by the size the text takes per unit of font size, and the smaller
    // quotient wins: 10 / 0.5 = 20 against 10 / 0.1 = 100.
    EXPECT_FLOAT_EQ(zk::FitFontSize(10, 10, 0.5f, 0.1f, 1, 72), 20);
    EXPECT_FLOAT_EQ(zk::FitFontSize(10, 1, 0.1f, 0.1f, 1, 72), 10);
    // A side of zero sets no limit, so the maximum is returned instead of the minimum.
    EXPECT_FLOAT_EQ(zk::FitFontSize(0, 0, 0.5f, 0.1f, 1, 72), 72);
    // The width alone would give 1 / 0.5 = 2, which is raised to the minimum of 4.
    EXPECT_FLOAT_EQ(zk::FitFontSize(1, 0, 0.5f, 0.1f, 4, 72), 4);
    EXPECT_FLOAT_EQ(zk::FitFontSize(1000, 1000, 0.5f, 0.1f, 1, 72), 72);
}

}  // namespace
