/*
 * Records a frame as a list of textured quads, so that it can be compared with another frame and
 * only the changed areas drawn. Reset starts a list, and Clip and Quad fill it in drawing order,
 * each quad storing the clip in force and the pixels it can reach. DamageSince turns two lists
 * into a DamageRegion; Draw then repaints each of its rectangles, from a Backdrop's picture where
 * that covers the first quads, and from black otherwise.
 */
#include "Engine/Render/Pipeline/DrawList.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>

#include "Engine/Core/WarnOnce.h"
#include "Engine/Render/Pipeline/Backdrop.h"

namespace zk {

namespace {

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Compared exactly, so even a corner's move of less than a pixel makes two quads differ.
bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y &&
           a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
           a.color.a == b.color.a;
}

// The whole pixels a quad's corners can reach, one pixel wider on each side than the corners'
// bounds so that rounding in the rasteriser never reaches past it.
SDL_Rect CornerBounds(const QuadCorners& c) {
    const auto [x0, x1] =
        std::minmax({c[0].position.x, c[1].position.x, c[2].position.x, c[3].position.x});
    const auto [y0, y1] =
        std::minmax({c[0].position.y, c[1].position.y, c[2].position.y, c[3].position.y});
    // Clamped before the cast, since converting a float beyond the range of int is undefined. The
    // limit also leaves room for the sums below.
    static constexpr float kLimit = 1 << 24;
    const auto whole = [](float v) { return static_cast<int>(std::clamp(v, -kLimit, kLimit)); };
    const int left = whole(std::floor(x0)) - 1;
    const int top = whole(std::floor(y0)) - 1;
    // Corners from x 10.2 to 20.5 give left 10 - 1 = 9 and right 21 + 1 = 22, a width of 13.
    return {left, top, whole(std::ceil(x1)) + 1 - left, whole(std::ceil(y1)) + 1 - top};
}

void HashInto(std::size_t& seed, float v) {
    seed ^= std::hash<float>{}(v) + 0x9e3779b9 + (seed << 6) + (seed >> 2);
}

}  // namespace

void DrawList::Reset(int width, int height) {
    width_ = width;
    height_ = height;
    clipped_ = false;
    items_.clear();
}

void DrawList::Quad(SDL_Texture* texture, const QuadCorners& corners) {
    Item item{texture, corners, clipped_, clip_, CornerBounds(corners)};
    // A quad clipped away entirely keeps its place in the list with empty bounds, which add no
    // damage and are skipped when drawing.
    if (clipped_ && !SDL_IntersectRect(&item.bounds, &clip_, &item.bounds)) item.bounds = {};
    items_.push_back(item);
}

void DrawList::Clip(const SDL_Rect* rect) {
    clipped_ = rect != nullptr;
    clip_ = rect ? *rect : SDL_Rect{};
}

bool DrawList::Same(const Item& a, const Item& b) {
    // The clip counts only when both quads have one. Bounds need no comparing, as they follow from
    // the corners and the clip.
    return a.texture == b.texture && a.clipped == b.clipped &&
           (!a.clipped || SameRect(a.clip, b.clip)) &&
           std::equal(a.corners.begin(), a.corners.end(), b.corners.begin(), SameVertex);
}

// Leaves out colour, clip and the vertical texture coordinate, so different quads may share a hash
// and Same must decide. Whatever is hashed here must also be compared there, or equal quads would
// miss each other.
std::size_t DrawList::Hash(const Item& item) {
    std::size_t seed = std::hash<const void*>{}(item.texture);
    for (const SDL_Vertex& v : item.corners) {
        HashInto(seed, v.position.x);
        HashInto(seed, v.position.y);
        HashInto(seed, v.tex_coord.x);
    }
    return seed;
}

// A pixel keeps its colour when the quads over it are the same ones in the same order: every
// quad without an equal in the other list damages its bounds, and so does every quad drawn
// earlier, relative to the others, than its equal was.
DamageRegion DrawList::DamageSince(const DrawList& before) const {
    if (width_ != before.width_ || height_ != before.height_) {
        return DamageRegion::Whole(width_, height_);
    }
    DamageRegion damage(width_, height_);
    // A multimap, since the same quad may be drawn several times; each old one is erased once
    // matched and so pairs with one new quad at most.
    std::unordered_multimap<std::size_t, std::size_t> unmatched;
    for (std::size_t i = 0; i < before.items_.size(); ++i) {
        unmatched.emplace(Hash(before.items_[i]), i);
    }
    std::size_t latest = 0;
    for (const Item& item : items_) {
        auto [first, last] = unmatched.equal_range(Hash(item));
        const auto match = std::find_if(first, last, [&](const auto& entry) {
            return Same(before.items_[entry.second], item);
        });
        if (match == last) {
            damage.Add(item.bounds);
            continue;
        }
        const std::size_t index = match->second;
        unmatched.erase(match);
        // With A, B, C before and B, C, A now, B and C match at 1 and 2, then A matches at 0,
        // below the latest 2, so only A's bounds are damaged.
        if (index < latest) damage.Add(item.bounds);
        latest = std::max(latest, index);
    }
    // What is left was drawn before and is gone now, so the pixels it covered must be repainted.
    for (const auto& [hash, index] : unmatched) damage.Add(before.items_[index].bounds);
    return damage;
}

std::size_t DrawList::SamePrefix(const DrawList& other) const {
    if (width_ != other.width_ || height_ != other.height_) return 0;
    // Stops at the end of the shorter list, so the result never exceeds either length.
    const auto [mine, theirs] =
        std::mismatch(items_.begin(), items_.end(), other.items_.begin(), other.items_.end(), Same);
    return static_cast<std::size_t>(mine - items_.begin());
}

DrawList DrawList::Prefix(std::size_t count) const {
    DrawList prefix;
    prefix.Reset(width_, height_);
    const auto end = items_.begin() + static_cast<std::ptrdiff_t>(std::min(count, items_.size()));
    prefix.items_.assign(items_.begin(), end);
    return prefix;
}

void DrawList::Draw(SDL_Renderer* renderer, const QuadDrawer& drawer, const DamageRegion& damage,
                    const Backdrop* backdrop) const {
    // Zero without a backdrop, or when its picture does not match this list's start; every quad is
    // then drawn.
    const std::size_t first = backdrop ? backdrop->Covers(*this) : 0;
    const auto drawUnder = [&](const SDL_Rect& area) {
        if (first > 0) {
            backdrop->CopyTo(area);
        } else if (damage.whole()) {
            // SDL_RenderClear ignores the clip rectangle and clears the whole target, so it serves
            // only when everything is redrawn.
            SDL_RenderClear(renderer);
        } else {
            // Needed for each area, because DrawIn leaves the renderer blending.
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer, &area);
        }
    };
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    for (const SDL_Rect& area : damage.rects()) {
        SDL_RenderSetClipRect(renderer, &area);
        drawUnder(area);
        DrawIn(renderer, drawer, area, first);
    }
}

void DrawList::DrawIn(SDL_Renderer* renderer, const QuadDrawer& drawer, const SDL_Rect& area,
                      std::size_t first) const {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (auto item = items_.begin() + static_cast<std::ptrdiff_t>(first); item != items_.end();
         ++item) {
        SDL_Rect clip;
        if (!SDL_IntersectRect(&item->bounds, &area, &clip)) continue;
        // Cannot come out empty: the bounds lie within the item's clip and were just found to meet
        // the area.
        if (item->clipped) SDL_IntersectRect(&item->clip, &area, &clip);
        SDL_RenderSetClipRect(renderer, item->clipped ? &clip : &area);
        if (!drawer.Draw(renderer, item->texture, item->corners)) {
            WarnOnce(std::string("this renderer cannot draw quads: ") + SDL_GetError());
        }
    }
    // Lifted so that later drawing is not confined to the last quad's clip.
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace zk
