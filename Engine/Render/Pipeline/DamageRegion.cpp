#include "Engine/Render/Pipeline/DamageRegion.h"

#include <cstddef>
#include <limits>

namespace zk {

namespace {

// Past this many rectangles, each pass over the drawing costs more than the pixels it saves;
// the closest ones are merged instead.
constexpr size_t kMaxRects = 24;
// Rectangles covering more of the target than this share are drawn as the whole target.
constexpr double kWholeShare = 0.6;

bool Touch(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

double Area(const SDL_Rect& r) { return double(r.w) * r.h; }

double Area(const std::vector<SDL_Rect>& rects) {
    double area = 0;
    for (const SDL_Rect& r : rects) area += Area(r);
    return area;
}

}  // namespace

DamageRegion DamageRegion::Whole(int width, int height) {
    DamageRegion region(width, height);
    region.MakeWhole();
    return region;
}

void DamageRegion::Add(SDL_Rect rect) {
    const SDL_Rect target{0, 0, width_, height_};
    SDL_Rect inside;
    if (whole_ || !SDL_IntersectRect(&rect, &target, &inside)) return;
    Insert(inside);
    while (rects_.size() > kMaxRects) MergeCheapestPair();
    if (Area(rects_) > kWholeShare * width_ * height_) MakeWhole();
}

void DamageRegion::Insert(SDL_Rect rect) {
    // A merged rectangle can reach others it did not touch before, so merging repeats until
    // the new one touches none.
    for (auto it = rects_.begin(); it != rects_.end();) {
        if (Touch(*it, rect)) {
            rect = Union(*it, rect);
            rects_.erase(it);
            it = rects_.begin();
        } else {
            ++it;
        }
    }
    rects_.push_back(rect);
}

// Merges the two rectangles whose union adds the fewest pixels that did not change.
void DamageRegion::MergeCheapestPair() {
    std::size_t best[2] = {0, 1};
    double bestCost = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < rects_.size(); ++i) {
        for (std::size_t j = i + 1; j < rects_.size(); ++j) {
            const double cost =
                Area(Union(rects_[i], rects_[j])) - Area(rects_[i]) - Area(rects_[j]);
            if (cost < bestCost) {
                bestCost = cost;
                best[0] = i;
                best[1] = j;
            }
        }
    }
    const SDL_Rect merged = Union(rects_[best[0]], rects_[best[1]]);
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(best[1]));
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(best[0]));
    Insert(merged);
}

void DamageRegion::MakeWhole() {
    whole_ = true;
    rects_.assign(1, SDL_Rect{0, 0, width_, height_});
}

}  // namespace zk
