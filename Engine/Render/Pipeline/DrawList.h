#pragma once

#include <SDL.h>

#include <vector>

#include "Engine/Render/Pipeline/DamageRegion.h"
#include "Engine/Render/Software/QuadDrawer.h"

namespace zk {

class Backdrop;

// One frame's drawing kept as the textured quads it draws on a cleared target, each with the
// clip rectangle it is drawn in, so that a frame can be compared with the one before it and
// only the pixels that change drawn again. Texture pointers are compared, never followed: a
// texture in the list drawn last cannot have been freed and remade at the same address since,
// as the caches keep every texture for many frames after its last use. Back-end private.
class DrawList {
public:
    // Empties the list for a target of the given size in pixels.
    void Reset(int width, int height);
    // Corners in the order top-left, top-right, bottom-right, bottom-left; a null texture fills
    // with the vertex colours.
    void Quad(SDL_Texture* texture, const QuadCorners& corners);
    // Quads that follow are clipped to this rectangle; null: to nothing but the target.
    void Clip(const SDL_Rect* rect);

    int width() const { return width_; }
    int height() const { return height_; }
    std::size_t size() const { return items_.size(); }
    // The pixels whose colour differs between the picture `before` draws and this one's.
    DamageRegion DamageSince(const DrawList& before) const;
    // How many first quads this list and `other` have the same, on targets of the same size.
    std::size_t SamePrefix(const DrawList& other) const;
    // The list of this one's first `count` quads.
    DrawList Prefix(std::size_t count) const;
    // Draws the damaged part with `drawer` on black, or on the backdrop when it holds this
    // list's first quads, over a target that holds the picture drawn before unless the damage
    // is the whole target.
    void Draw(SDL_Renderer* renderer, const QuadDrawer& drawer, const DamageRegion& damage,
              const Backdrop* backdrop = nullptr) const;

private:
    struct Item {
        SDL_Texture* texture = nullptr;
        QuadCorners corners{};
        bool clipped = false;
        SDL_Rect clip{};
        // The pixels the quad can colour: its corners' bounds within its clip; may be empty.
        SDL_Rect bounds{};
    };
    static bool Same(const Item& a, const Item& b);
    static std::size_t Hash(const Item& item);
    // Draws the quads from `first` on that reach into the area, clipped to it.
    void DrawIn(SDL_Renderer* renderer, const QuadDrawer& drawer, const SDL_Rect& area,
                std::size_t first) const;

    int width_ = 0;
    int height_ = 0;
    bool clipped_ = false;
    SDL_Rect clip_{};
    std::vector<Item> items_;
};

}  // namespace zk
