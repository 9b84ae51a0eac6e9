/*
 * Turns sprites, texts, particles and interface pictures into quads for the frame's draw list. An
 * item usually has its possible place tested against the current clip first; only then is a
 * texture cache asked for a picture at the size it will have on screen, and the quad added. World
 * items are placed through the camera, while interface items arrive as boxes already in SDL
 * pixels. The clip set last governs both the test and the drawing, so it must be set before the
 * item is painted.
 */
#include "Engine/Render/Pipeline/ItemPainter.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Pictures/SpriteTextures.h"
#include "Engine/Render/Pipeline/QuadPainter.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Text/TextLayout.h"
#include "Engine/Render/Text/TextTextures.h"
#include "Engine/Render/TextMesh.h"
#include "Engine/Render/TextMeshPro.h"
#include "Engine/UI/Image.h"

namespace zk {

namespace {

constexpr int kMinTextPixels = 2;
constexpr int kMaxTextPixels = 1024;
// Auto-sizing measures once at this size; widths scale with the size.
constexpr int kMeasurePixels = 100;
// An outline width of 1 is a fifth of the font size.
constexpr float kOutlinePerWidth = 0.2f;
// World units per em for each unit of a distance-field text's font size.
constexpr float kProEmPerSize = 0.1f;

// Keeps a text's pixel size within limits, so that tiny text still gets a picture and huge text
// does not ask for an enormous one. World texts are scaled back by em / pixels, so there the
// limits change sharpness, not size.
int TextPixels(float pixels) {
    return std::clamp(static_cast<int>(std::lround(pixels)), kMinTextPixels, kMaxTextPixels);
}

// The outline takes the text's alpha too, so both fade together. Its width follows the font size:
// width 0.25 at 40 pixels gives 0.25 * 40 * 0.2 = 2 pixels.
TextStyle ProStyle(const TextMeshPro& text, int pixels) {
    const FontMaterial& m = text.fontMaterial;
    Color outline = m.GetColor(FontMaterial::kOutlineColor);
    outline.a *= text.color.a;
    const float width = std::max(0.0f, m.GetFloat(FontMaterial::kOutlineWidth));
    return {text.font(),
            pixels,
            Multiply(m.GetColor(FontMaterial::kFaceColor), text.color),
            outline,
            static_cast<int>(std::lround(width * pixels * kOutlinePerWidth)),
            LineAlignmentOf(text.alignment)};
}

// The font size a distance-field text draws at in a box measured in units of `emPerSize`.
float ProFontSize(const TextMeshPro& text, float boxWidth, float boxHeight, float emPerSize) {
    if (!text.enableAutoSizing) return text.fontSize;
    int w = 0;
    int h = 0;
    if (!TextTextures::Measure(text.text, text.font(), kMeasurePixels, w, h)) return text.fontSize;
    // Box units per measured pixel for each unit of font size: with 0.1 units per em this is
    // 0.001, so a block measured 500 pixels wide takes 0.5 units per unit of size.
    const float perSize = emPerSize / kMeasurePixels;
    return FitFontSize(boxWidth, boxHeight, w * perSize, h * perSize, text.fontSizeMin,
                       text.fontSizeMax);
}

// The largest font size a distance-field text can draw at.
float ProMaxFontSize(const TextMeshPro& text) {
    return text.enableAutoSizing ? std::max(text.fontSizeMax, text.fontSizeMin) : text.fontSize;
}

// Where a text of at most `em` units an em could lie, placed in its box as the drawing places
// it; its outline is added round the block.
LocalRect TextBound(const std::string& text, float em, float outlineEms, float boxWidth,
                    float boxHeight, TextAnchor anchor) {
    const BlockBound ems = BlockBoundEms(text);
    // The outline lies on both sides: at 0.2 ems a side the block grows by 0.4 ems each way.
    const float margin = 2.0f * outlineEms;
    return PlaceBlock(boxWidth, boxHeight, (ems.width + margin) * em, (ems.height + margin) * em,
                      anchor);
}

// The outline of ProStyle in ems instead of whole pixels, as the bound is needed before a pixel
// size is chosen.
float OutlineEms(const TextMeshPro& text) {
    return std::max(0.0f, text.fontMaterial.GetFloat(FontMaterial::kOutlineWidth)) *
           kOutlinePerWidth;
}

// The largest rectangle of this aspect inside the box, centred: aspect 1 in a 200 by 100 box gives
// 100 by 100, moved 50 to the right. The floor on the height avoids dividing by zero.
SDL_FRect Fit(SDL_FRect box, float aspect) {
    if (box.w / std::max(box.h, 1e-3f) > aspect) {
        const float w = box.h * aspect;
        return {box.x + (box.w - w) * 0.5f, box.y, w, box.h};
    }
    const float h = box.w / aspect;
    return {box.x, box.y + (box.h - h) * 0.5f, box.w, h};
}

}  // namespace

void ItemPainter::Clip(const SDL_Rect* rect) { quads_.Clip(rect); }

const SDL_Rect* ItemPainter::playArea() const { return quads_.playArea(); }

void ItemPainter::Sprite(const SpriteRenderer& r) {
    if (r.sprite.empty()) return;
    const Transform& t = r.transform();
    const Vec3 scale = t.lossyScale();
    const float aspect = sprites_.Aspect(r.sprite);
    float w = r.size.x;
    float h = r.size.y;
    // Shrinks one side so that the sprite fits its size unstretched: size 4 by 2 with aspect 1
    // draws 2 by 2.
    if (w / std::max(h, 1e-6f) > aspect) {
        w = h * aspect;
    } else {
        h = w / aspect;
    }
    // Comes before the visibility test, as copies can reach into view while the object itself lies
    // outside.
    if (r.fillView) return FillView(r, w, h);
    SDL_FPoint corners[4];
    quads_.Corners(t.position(), t.rotation(), scale, {-w / 2, -h / 2, w / 2, h / 2}, corners);
    if (!quads_.Visible(corners)) return;
    const float ppu = quads_.pixelsPerUnit();
    const TexturePicture picture =
        sprites_.Get(r.sprite, std::abs(w * scale.x) * ppu, std::abs(h * scale.y) * ppu);
    if (!picture.texture) return;
    quads_.Draw(picture, corners, r.color, r.flipX);
}

// Background art: enlarged, keeping its aspect, just enough to reach the view's top and bottom
// edges from its object's place, and repeated side by side until the view's width is covered.
// Every other copy is mirrored, so that each meets its neighbours edge to edge whatever the art.
// Turns are not followed.
void ItemPainter::FillView(const SpriteRenderer& r, float width, float height) {
    const Transform& t = r.transform();
    const Vec3 scale = t.lossyScale();
    const Vec3 at = t.position();
    const Vec3 eye = quads_.eye();
    const Vec2 half = quads_.viewHalfExtent();
    // Distance from the object to the farther of the view's two edges on one axis; reaching that
    // far covers the nearer edge too.
    const auto farthest = [](float centre, float halfSpan, float from) {
        return std::max(std::abs(centre + halfSpan - from), std::abs(centre - halfSpan - from));
    };
    const float drawnHeight = std::abs(height * scale.y);
    if (drawnHeight <= 0.0f || width <= 0.0f) return;
    // The art is centred on its object, so it must be twice the farthest distance high: with the
    // view from -6 to 6, the object at 1 and art 10 high, 2 * 7 / 10 enlarges it 1.4 times.
    const float enlarge = std::max(1.0f, 2.0f * farthest(eye.y, half.y, at.y) / drawnHeight);
    const float w = width * enlarge;
    const float h = height * enlarge;
    const float step = std::abs(w * scale.x);
    const float ppu = quads_.pixelsPerUnit();
    const TexturePicture picture = sprites_.Get(r.sprite, step * ppu, drawnHeight * enlarge * ppu);
    if (!picture.texture) return;
    // Copies on each side of the middle one, which covers half a step itself: an edge 10 away with
    // steps of 6 gives ceil((10 - 3) / 6) = 2, five copies in all.
    const int copies = static_cast<int>(
        std::ceil(std::max(0.0f, farthest(eye.x, half.x, at.x) - step / 2) / step));
    for (int i = -copies; i <= copies; ++i) {
        SDL_FPoint corners[4];
        quads_.Corners(at + Vec3{step * static_cast<float>(i), 0, 0}, Quat::Identity(), scale,
                       {-w / 2, -h / 2, w / 2, h / 2}, corners);
        // Odd copies reverse the sprite's own flip. In C++ i % 2 is -1 for negative odd numbers,
        // hence the comparison with 0 and not 1.
        if (quads_.Visible(corners))
            quads_.Draw(picture, corners, r.color, r.flipX != (i % 2 != 0));
    }
}

void ItemPainter::Mesh(const TextMesh& text) {
    const Transform& t = text.transform();
    const float em = text.fontSize * text.characterSize / 10.0f;
    SDL_FPoint corners[4];
    quads_.CornersOf(t, TextBound(text.text, em, 0, 0, 0, text.anchor), corners);
    if (!quads_.Visible(corners)) return;
    const int pixels = TextPixels(em * std::abs(t.lossyScale().y) * quads_.pixelsPerUnit());
    const TextStyle style{text.font, pixels, text.color, {}, 0, text.alignment};
    const TexturePicture picture = texts_.Get(text.text, style);
    if (!picture.texture) return;
    // World units per picture pixel. Dividing by the rounded pixel count cancels the rounding:
    // with em 0.5 at 50 pixels, a picture 200 wide spans 2 units.
    const float unit = em / pixels;
    quads_.CornersOf(t, PlaceBlock(0, 0, picture.width * unit, picture.height * unit, text.anchor),
                     corners);
    // The text's colour went into the picture with its style, so it is not applied again here.
    quads_.Draw(picture.texture, corners, Color{});
}

void ItemPainter::Pro(const TextMeshPro& text) {
    const Transform& t = text.transform();
    const Vec3 box = text.rectSize;
    SDL_FPoint corners[4];
    // Tested at the largest size the text can take, so that measuring for auto-sizing is left to
    // texts that may show.
    quads_.CornersOf(t,
                     TextBound(text.text, ProMaxFontSize(text) * kProEmPerSize, OutlineEms(text),
                               box.x, box.y, text.alignment),
                     corners);
    if (!quads_.Visible(corners)) return;
    const float em = ProFontSize(text, box.x, box.y, kProEmPerSize) * kProEmPerSize;
    const int pixels = TextPixels(em * std::abs(t.lossyScale().y) * quads_.pixelsPerUnit());
    const TexturePicture picture = texts_.Get(text.text, ProStyle(text, pixels));
    if (!picture.texture) return;
    const float unit = em / pixels;
    quads_.CornersOf(
        t, PlaceBlock(box.x, box.y, picture.width * unit, picture.height * unit, text.alignment),
        corners);
    quads_.Draw(picture.texture, corners, Color{});
}

void ItemPainter::Particles(const ParticleSystem& system) {
    // Without a sprite the particles share one dot, fetched once; otherwise this stays empty and
    // each particle asks for the sprite at its own size.
    const TexturePicture dot = system.sprite.empty() ? sprites_.Dot() : TexturePicture{};
    for (const auto& p : system.particles()) {
        const float size = system.SizeAt(p);
        SDL_FPoint corners[4];
        quads_.Corners(p.position, Quat::Identity(), {1, 1, 1},
                       {-size / 2, -size / 2, size / 2, size / 2}, corners);
        if (!quads_.Visible(corners)) continue;
        const float px = size * quads_.pixelsPerUnit();
        const TexturePicture picture = dot.texture ? dot : sprites_.Get(system.sprite, px, px);
        // The particles share one sprite, so when it gives no picture the rest are given up as
        // well.
        if (!picture.texture) return;
        quads_.Draw(picture, corners, system.ColorAt(p));
    }
}

void ItemPainter::UIImage(const Image& image, SDL_FRect box, Color tint) {
    if (!quads_.Visible(box)) return;
    const Color color = Multiply(image.color, tint);
    if (image.sprite.empty()) {
        quads_.DrawBox(nullptr, box, color);
        return;
    }
    const SDL_FRect drawn = image.preserveAspect ? Fit(box, sprites_.Aspect(image.sprite)) : box;
    const TexturePicture picture = sprites_.Get(image.sprite, drawn.w, drawn.h);
    if (picture.texture) quads_.DrawBox(picture, drawn, color);
}

void ItemPainter::UIText(const TextMeshPro& text, SDL_FRect box, float scale) {
    const float cx = box.x + box.w * 0.5f;
    const float cy = box.y + box.h * 0.5f;
    const LocalRect bound = TextBound(text.text, ProMaxFontSize(text) * scale, OutlineEms(text),
                                      box.w, box.h, text.alignment);
    if (!quads_.Visible({cx + bound.x0, cy - bound.y1, bound.x1 - bound.x0, bound.y1 - bound.y0}))
        return;
    // Fitting works in design pixels: a box 400 wide at scale 2 is fitted as 200, and a resulting
    // size of 30 is drawn at 60 pixels.
    const float size = ProFontSize(text, box.w / scale, box.h / scale, 1.0f);
    const int pixels = TextPixels(size * scale);
    const TexturePicture picture = texts_.Get(text.text, ProStyle(text, pixels));
    if (!picture.texture) return;
    const float w = static_cast<float>(picture.width);
    const float h = static_cast<float>(picture.height);
    const LocalRect r = PlaceBlock(box.w, box.h, w, h, text.alignment);
    // The block is placed about the box's centre with y upwards, so its top is cy - y1. It keeps
    // the picture's own size, one picture pixel to one screen pixel.
    quads_.DrawBox(picture.texture, {cx + r.x0, cy - r.y1, w, h}, Color{});
}

}  // namespace zk
