/*
 * Uploads a surface as a texture and frees the surface whether or not that works.
 */
#include "Engine/Render/TexturePicture.h"

namespace zk {

TexturePicture MakeTexturePicture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return {};
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    // The size is copied now, as the surface is gone before the picture is returned.
    const TexturePicture picture{texture, surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return picture;
}

}  // namespace zk
