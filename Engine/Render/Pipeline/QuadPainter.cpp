/*
 * Projects world rectangles to SDL pixels and records them as coloured, textured quads in the draw
 * list; nothing is drawn here. Camera position, scale and play area are read once on construction,
 * so a painter serves one frame and later camera changes do not reach it. The various drawing
 * calls all end in the one that takes a texture and four corners. Clip changes the list's clip and
 * the rectangle used by Visible together, so that the test agrees with what will be drawn.
 */
#include "Engine/Render/Pipeline/QuadPainter.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Pipeline/DrawList.h"

namespace zk {

// Clamped before the cast, since a value outside 0 to 255 would not fit a Uint8; 0.5 becomes 128.
SDL_Color ToSdlColor(Color c) {
    const auto channel = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

QuadPainter::QuadPainter(DrawList& list, int width, int height)
    : list_(list),
      height_(height),
      halfWidth_(width * 0.5f),
      halfHeight_(height * 0.5f),
      visible_{0, 0, float(width), float(height)},
      ppu_(Camera::main().pixelsPerUnit()),
      eye_(Camera::main().position()) {
    const PixelRect area = Screen::playArea();
    const int left = static_cast<int>(std::floor(area.x));
    // The play area is measured from the bottom edge and SDL from the top: on a target 1080 high,
    // an area at y 100 and 800 high runs from 180 to 980.
    const int top = static_cast<int>(std::floor(static_cast<float>(height) - area.y - area.height));
    const int right = static_cast<int>(std::ceil(area.x + area.width));
    const int bottom = static_cast<int>(std::ceil(static_cast<float>(height) - area.y));
    play_ = {std::max(left, 0), std::max(top, 0), std::min(right, width) - std::max(left, 0),
             std::min(bottom, height) - std::max(top, 0)};
    playWhole_ = play_.x == 0 && play_.y == 0 && play_.w == width && play_.h == height;
}

// With 100 pixels per unit, the eye at the origin and a 1920 by 1080 target, the point (1, 2)
// lands at (1060, 340).
SDL_FPoint QuadPainter::ToScreen(Vec3 world) const {
    return {(world.x - eye_.x) * ppu_ + halfWidth_,
            static_cast<float>(height_) - ((world.y - eye_.y) * ppu_ + halfHeight_)};
}

void QuadPainter::Corners(Vec3 position, Quat rotation, Vec3 scale, LocalRect r,
                          SDL_FPoint out[4]) const {
    // The larger y comes first because local y points up, which gives the top-left start the list
    // expects. Each corner is scaled, then turned, then moved; another order would skew or
    // misplace it.
    const Vec3 local[4] = {{r.x0, r.y1}, {r.x1, r.y1}, {r.x1, r.y0}, {r.x0, r.y0}};
    for (int i = 0; i < 4; ++i)
        out[i] = ToScreen(position + rotation.Rotate(Scale(scale, local[i])));
}

void QuadPainter::CornersOf(const Transform& t, LocalRect rect, SDL_FPoint out[4]) const {
    Corners(t.position(), t.rotation(), t.lossyScale(), rect, out);
}

void QuadPainter::Draw(SDL_Texture* texture, const SDL_FPoint c[4], Color tint, bool flipX) const {
    const SDL_Color color = ToSdlColor(tint);
    // Flipping swaps the texture's columns and leaves the corners where they are.
    const float u0 = flipX ? 1.0f : 0.0f;
    const float u1 = 1.0f - u0;
    list_.Quad(texture, {{{c[0], color, {u0, 0}},
                          {c[1], color, {u1, 0}},
                          {c[2], color, {u1, 1}},
                          {c[3], color, {u0, 1}}}});
}

void QuadPainter::Draw(const TexturePicture& picture, const SDL_FPoint c[4], Color tint,
                       bool flipX) const {
    const SDL_FRect& p = picture.part;
    // Mirrored, the part's columns lie as far from the right edge as they did from the left.
    const float left = flipX ? 1.0f - p.x - p.w : p.x;
    const float right = left + p.w;
    // The point at (u, v) of the whole picture's quad, in fractions from its top-left corner.
    // std::lerp is exact at 0 and 1, so a whole picture keeps its corners to the bit.
    const auto mix = [](SDL_FPoint a, SDL_FPoint b, float t) {
        return SDL_FPoint{std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t)};
    };
    const auto at = [&](float u, float v) {
        return mix(mix(c[0], c[1], u), mix(c[3], c[2], u), v);
    };
    const SDL_FPoint part[4] = {at(left, p.y), at(right, p.y), at(right, p.y + p.h),
                                at(left, p.y + p.h)};
    Draw(picture.texture, part, tint, flipX);
}

void QuadPainter::DrawBox(SDL_Texture* texture, SDL_FRect box, Color tint) const {
    DrawBox(TexturePicture{texture}, box, tint);
}

void QuadPainter::DrawBox(const TexturePicture& picture, SDL_FRect b, Color tint) const {
    const SDL_FPoint c[4] = {
        {b.x, b.y}, {b.x + b.w, b.y}, {b.x + b.w, b.y + b.h}, {b.x, b.y + b.h}};
    Draw(picture, c, tint);
}

void QuadPainter::Clip(const SDL_Rect* rect) {
    list_.Clip(rect);
    visible_ = rect ? SDL_FRect{float(rect->x), float(rect->y), float(rect->w), float(rect->h)}
                    : SDL_FRect{0, 0, halfWidth_ * 2, float(height_)};
}

bool QuadPainter::Visible(const SDL_FPoint c[4]) const {
    // Tests the upright bounds of the quad, so a turned one may pass while just outside, but one
    // that shows is not refused. The list form of std::minmax returns values, so the names do not
    // refer to dead temporaries.
    const auto [x0, x1] = std::minmax({c[0].x, c[1].x, c[2].x, c[3].x});
    const auto [y0, y1] = std::minmax({c[0].y, c[1].y, c[2].y, c[3].y});
    return Visible(SDL_FRect{x0, y0, x1 - x0, y1 - y0});
}

bool QuadPainter::Visible(SDL_FRect b) const {
    return b.x <= visible_.x + visible_.w && b.x + b.w >= visible_.x &&
           b.y <= visible_.y + visible_.h && b.y + b.h >= visible_.y;
}

}  // namespace zk
