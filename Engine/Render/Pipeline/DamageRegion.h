#pragma once

#include <SDL.h>

#include <vector>

namespace zk {

// The parts of a target whose pixels change from one frame to the next, kept as a few
// rectangles in pixels (top-left origin). Rectangles that touch are merged, so a rectangle is
// drawn once however many changed things lie in it; past a couple of dozen rectangles the
// closest are merged, and once they cover most of the target the region becomes the whole
// target, which one pass draws cheaper than many. Back-end private.
class DamageRegion {
public:
    DamageRegion() = default;
    // A region of nothing in a target of the given size.
    DamageRegion(int width, int height) : width_(width), height_(height) {}
    static DamageRegion Whole(int width, int height);

    // Adds a rectangle; the part outside the target is left out.
    void Add(SDL_Rect rect);

    bool empty() const { return rects_.empty(); }
    bool whole() const { return whole_; }
    // Disjoint-enough rectangles covering every changed pixel; the whole target's one
    // rectangle when the region is whole.
    const std::vector<SDL_Rect>& rects() const { return rects_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Insert(SDL_Rect rect);
    void MergeCheapestPair();
    void MakeWhole();

    int width_ = 0;
    int height_ = 0;
    bool whole_ = false;
    std::vector<SDL_Rect> rects_;
};

}  // namespace zk
