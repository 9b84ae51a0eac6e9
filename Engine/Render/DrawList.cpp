/*
 * Records a frame's quads and clip changes, replays them on a renderer and compares two
 * recordings. Order is part of the picture: a clip command affects the quads after it, so both
 * replay and comparison go through the commands in sequence.
 */
#include "Engine/Render/DrawList.h"

#include <algorithm>
#include <string>

#include "Engine/Render/WarnOnce.h"

namespace zk {

namespace {

// Two triangles that share the diagonal from top-left to bottom-right.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y &&
           a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
           a.color.a == b.color.a;
}

}  // namespace

void DrawList::Reset(int width, int height) {
    width_ = width;
    height_ = height;
    commands_.clear();
}

void DrawList::Quad(SDL_Texture* texture, const std::array<SDL_Vertex, 4>& corners) {
    commands_.push_back({Kind::Quad, texture, corners, {}});
}

// The rectangle is copied, so the caller's need not last until Draw.
void DrawList::Clip(const SDL_Rect* rect) {
    commands_.push_back({rect ? Kind::Clip : Kind::Unclip, nullptr, {}, rect ? *rect : SDL_Rect{}});
}

void DrawList::Draw(SDL_Renderer* renderer) const {
    // Quads without a texture blend by this mode; textured ones use their texture's own.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // A clip left on the renderer would otherwise cut the quads recorded before the first clip
    // command.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderClear(renderer);
    for (const Command& c : commands_) {
        if (c.kind != Kind::Quad) {
            SDL_RenderSetClipRect(renderer, c.kind == Kind::Clip ? &c.clip : nullptr);
        } else if (SDL_RenderGeometry(renderer, c.texture, c.corners.data(), 4, kQuadIndices, 6) !=
                   0) {
            // A failed quad is skipped and the rest are still drawn.
            WarnOnce(std::string("this renderer cannot draw quads: ") + SDL_GetError());
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

bool DrawList::Same(const Command& a, const Command& b) {
    if (a.kind != b.kind) return false;
    if (a.kind == Kind::Clip) return SameRect(a.clip, b.clip);
    // Unclip carries no data, so equal kinds are enough.
    return a.kind == Kind::Unclip ||
           (a.texture == b.texture &&
            std::equal(a.corners.begin(), a.corners.end(), b.corners.begin(), SameVertex));
}

bool DrawList::operator==(const DrawList& other) const {
    // Lists of different lengths are unequal, even when one begins with the other.
    return width_ == other.width_ && height_ == other.height_ &&
           std::equal(commands_.begin(), commands_.end(), other.commands_.begin(),
                      other.commands_.end(), Same);
}

}  // namespace zk
