/*
 * Finds the asset's file, decodes it to a surface and hands that to SDL as the window's icon.
 */
#include "Engine/Platform/WindowIcon.h"

#include <SDL_image.h>

#include "Engine/Core/Assets.h"
#include "Engine/Core/WarnOnce.h"

namespace zk {

namespace {

SDL_Surface* Load(const std::string& file) {
    if (!file.ends_with(".svg")) return IMG_Load(file.c_str());
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, WindowIcon::kSize, WindowIcon::kSize);
    // The SVG loader leaves the stream open, so it is closed here whether or not decoding worked.
    SDL_RWclose(rw);
    return surface;
}

}  // namespace

void WindowIcon::Set(SDL_Window* window, const std::string& asset) {
    if (asset.empty()) return;
    const auto file = Assets::Find(asset);
    SDL_Surface* icon = file ? Load(file->string()) : nullptr;
    if (!icon) {
        WarnOnce("the window icon " + asset + " cannot be read" +
                 (file ? std::string(": ") + IMG_GetError() : std::string()));
        return;
    }
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the pixels, so this surface is still ours to free.
    SDL_FreeSurface(icon);
}

}  // namespace zk
