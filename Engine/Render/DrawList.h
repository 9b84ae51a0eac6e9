#pragma once

#include <SDL.h>

#include <array>
#include <vector>

namespace zk {

// One frame's drawing kept as the calls it makes on an SDL renderer (textured quads and clip
// rectangles on a cleared target), so that a frame can be compared with the one before it and
// drawn only when the picture changes. Texture pointers are compared, never followed: a texture
// in the list drawn last cannot have been freed and remade at the same address since, as the
// caches keep every texture for many frames after its last use. Back-end private.
class DrawList {
public:
    // Empties the list for a target of the given size in pixels.
    void Reset(int width, int height);
    // Corners in the order top-left, top-right, bottom-right, bottom-left; a null texture fills
    // with the vertex colours.
    void Quad(SDL_Texture* texture, const std::array<SDL_Vertex, 4>& corners);
    // Quads that follow are clipped to this rectangle; null: to nothing but the target.
    void Clip(const SDL_Rect* rect);

    // Clears the target to black and makes the recorded calls.
    void Draw(SDL_Renderer* renderer) const;

    bool operator==(const DrawList& other) const;

private:
    enum class Kind { Quad, Clip, Unclip };
    struct Command {
        Kind kind = Kind::Quad;
        SDL_Texture* texture = nullptr;
        std::array<SDL_Vertex, 4> corners{};
        SDL_Rect clip{};
    };
    static bool Same(const Command& a, const Command& b);

    int width_ = 0;
    int height_ = 0;
    std::vector<Command> commands_;
};

}  // namespace zk
