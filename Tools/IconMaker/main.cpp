// zelvik-icon: draws an SVG picture of the game as a square PNG icon, for the browser build's
// manifest and home-screen icons (the art stays the game's own, only its size changes).
//   zelvik-icon INPUT.svg SIZE ART_SHARE BACKGROUND OUTPUT.png
// SIZE is the icon's side in pixels; ART_SHARE (0 to 1] the share of that side the picture takes,
// centred (a maskable icon keeps its art inside the middle 80 %); BACKGROUND "none" for a
// transparent icon or "#RRGGBB" for an opaque one.

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Engine/Core/FloatChars.h"
#include "Engine/Render/Pictures/PngEncoding.h"

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

int ParseSize(std::string_view text) {
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc() || end != text.data() + text.size() || size < 16 || size > 4096)
        throw std::runtime_error("SIZE must be a whole number from 16 to 4096, not '" +
                                 std::string(text) + "'");
    return size;
}

float ParseShare(std::string_view text) {
    float share = 0.0f;
    const auto [end, error] = zk::FromChars(text.data(), text.data() + text.size(), share);
    if (error != std::errc() || end != text.data() + text.size() ||
        !(share > 0.0f && share <= 1.0f))
        throw std::runtime_error("ART_SHARE must be above 0 and at most 1, not '" +
                                 std::string(text) + "'");
    return share;
}

// Transparent, or the colour of "#RRGGBB".
SDL_Color ParseBackground(std::string_view text) {
    if (text == "none") return {0, 0, 0, 0};
    unsigned value = 0;
    const bool hex =
        text.size() == 7 && text[0] == '#' &&
        std::from_chars(text.data() + 1, text.data() + 7, value, 16).ptr == text.data() + 7;
    if (!hex)
        throw std::runtime_error("BACKGROUND must be none or #RRGGBB, not '" + std::string(text) +
                                 "'");
    return {Uint8(value >> 16), Uint8(value >> 8), Uint8(value), 255};
}

Surface Rasterise(const char* path, int side) {
    SDL_RWops* file = SDL_RWFromFile(path, "rb");
    if (file == nullptr) throw std::runtime_error(std::string(path) + ": " + SDL_GetError());
    Surface art(IMG_LoadSizedSVG_RW(file, side, side));
    SDL_RWclose(file);
    if (!art) throw std::runtime_error(std::string(path) + ": not a picture: " + IMG_GetError());
    return art;
}

Surface Icon(const char* svg, int size, float share, SDL_Color background) {
    Surface icon(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    if (!icon) throw std::runtime_error(SDL_GetError());
    SDL_FillRect(icon.get(), nullptr,
                 SDL_MapRGBA(icon->format, background.r, background.g, background.b, background.a));
    Surface art = Rasterise(svg, static_cast<int>(size * share + 0.5f));
    SDL_Rect to{(size - art->w) / 2, (size - art->h) / 2, art->w, art->h};
    SDL_SetSurfaceBlendMode(art.get(), SDL_BLENDMODE_BLEND);
    if (SDL_BlitSurface(art.get(), nullptr, icon.get(), &to) != 0)
        throw std::runtime_error(SDL_GetError());
    return icon;
}

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: zelvik-icon INPUT.svg SIZE ART_SHARE none|#RRGGBB OUTPUT.png\n";
        return 2;
    }
    try {
        const int size = ParseSize(argv[2]);
        const float share = ParseShare(argv[3]);
        const SDL_Color background = ParseBackground(argv[4]);
        Write(argv[5], zk::EncodePng(Icon(argv[1], size, share, background).get()));
    } catch (const std::exception& error) {
        std::cerr << "zelvik-icon: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
