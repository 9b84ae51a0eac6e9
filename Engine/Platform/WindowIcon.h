#pragma once

#include <SDL.h>

#include <string>

namespace zk {

// Gives a window the picture of an asset ("Sprites/Item/Planet01.svg", or a PNG) as its icon,
// an SVG drawn at kSize pixels square. A picture that cannot be found or read warns once and
// leaves the system's own icon. Back-end private.
class WindowIcon {
public:
    static constexpr int kSize = 64;

    static void Set(SDL_Window* window, const std::string& asset);
};

}  // namespace zk
