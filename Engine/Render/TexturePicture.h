#pragma once

#include <SDL.h>

namespace zk {

// A drawable picture: the texture and its size in pixels.
struct TexturePicture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// The surface as a texture that blends and scales smoothly; the surface is freed. A null
// texture when there is no surface or it cannot be made; SDL_GetError then says why.
TexturePicture MakeTexturePicture(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace zk
