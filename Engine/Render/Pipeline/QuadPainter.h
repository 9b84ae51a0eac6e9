#pragma once

#include <SDL.h>

#include "Engine/Core/Color.h"
#include "Engine/Core/Quat.h"
#include "Engine/Core/Vec3.h"
#include "Engine/Render/Pictures/TexturePicture.h"
#include "Engine/Render/Text/TextLayout.h"

namespace zk {

class DrawList;
class Transform;

// Turns world points into the target's pixels for one frame: the main camera's
// orthographic projection (z is dropped after the 3D transform), y flipped to SDL's top-left
// origin. Adds textured quads to the frame's draw list. Back-end private.
class QuadPainter {
public:
    QuadPainter(DrawList& list, int width, int height);

    float pixelsPerUnit() const { return ppu_; }
    Vec3 eye() const { return eye_; }
    // Half the target's width and height in world units.
    Vec2 viewHalfExtent() const { return {halfWidth_ / ppu_, halfHeight_ / ppu_}; }
    SDL_FPoint ToScreen(Vec3 world) const;

    // The rectangle carried by a world pose (position, rotation, scale), projected.
    void Corners(Vec3 position, Quat rotation, Vec3 scale, LocalRect rect, SDL_FPoint out[4]) const;
    void CornersOf(const Transform& transform, LocalRect rect, SDL_FPoint out[4]) const;
    // Corners in the order top-left, top-right, bottom-right, bottom-left of the picture.
    void Draw(SDL_Texture* texture, const SDL_FPoint corners[4], Color tint,
              bool flipX = false) const;
    // A picture whose texture may hold only part of it: the corners are the whole picture's,
    // the quad drawn covers the part.
    void Draw(const TexturePicture& picture, const SDL_FPoint corners[4], Color tint,
              bool flipX = false) const;
    // An upright rectangle in SDL pixels (interface pictures).
    void DrawBox(SDL_Texture* texture, SDL_FRect box, Color tint) const;
    void DrawBox(const TexturePicture& picture, SDL_FRect box, Color tint) const;
    // Quads that follow are clipped to this rectangle in SDL pixels; null: not clipped.
    void Clip(const SDL_Rect* rect);
    // Whether some of the quad lies inside the clip rectangle, or the target when there is none.
    // What lies wholly outside is left out before its picture is made: pictures resting off the
    // screen would otherwise be rasterised, and their fonts opened, for nothing.
    bool Visible(const SDL_FPoint corners[4]) const;
    bool Visible(SDL_FRect box) const;
    // The play area (Screen::playArea) in the target's pixels, rounded outwards; null when it
    // is the whole target.
    const SDL_Rect* playArea() const { return playWhole_ ? nullptr : &play_; }

private:
    DrawList& list_;
    int height_;
    float halfWidth_;
    float halfHeight_;
    // The clip rectangle, or the whole target.
    SDL_FRect visible_;
    float ppu_;
    Vec3 eye_;
    SDL_Rect play_{};
    bool playWhole_ = true;
};

// 0 to 255, as vertex colours take them.
SDL_Color ToSdlColor(Color c);
Color Multiply(Color a, Color b);

}  // namespace zk
