#pragma once

#include <SDL.h>

namespace zk {

// A drawable picture: the texture and the whole picture's size in pixels.
struct TexturePicture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // The part of the whole picture the texture holds, in fractions of its width and height.
    SDL_FRect part{0, 0, 1, 1};
};

// The surface as a texture that blends and scales smoothly; the surface is freed. A null
// texture when there is no surface or it cannot be made; SDL_GetError then says why.
TexturePicture MakeTexturePicture(SDL_Renderer* renderer, SDL_Surface* surface);
// The same without the surface's fully transparent borders, which would only cost blending
// where the picture is drawn. One transparent pixel is kept round the rest, so that filtering
// at its edges blends with transparency as it did in the whole picture.
TexturePicture MakeTrimmedTexturePicture(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace zk
