#include "Engine/Render/Pictures/TexturePicture.h"

#include <algorithm>

#include "Engine/Render/Pictures/EdgeBleed.h"
#include "Engine/Render/Pictures/SoftwareRendering.h"

namespace zk {

namespace {

// The smallest rectangle holding every pixel with some opacity, grown by one pixel on each
// side within the surface; the whole surface when none is opaque, or when its pixels are not
// 32 bits with alpha.
SDL_Rect OpaqueBounds(SDL_Surface* surface) {
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    const Uint32 alpha = surface->format->Amask;
    if (surface->format->BytesPerPixel != 4 || alpha == 0 || SDL_LockSurface(surface) != 0) {
        return whole;
    }
    int x0 = surface->w;
    int y0 = surface->h;
    int x1 = -1;
    int y1 = -1;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & alpha) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    SDL_UnlockSurface(surface);
    if (x1 < 0) return whole;
    x0 = std::max(x0 - 1, 0);
    y0 = std::max(y0 - 1, 0);
    x1 = std::min(x1 + 1, surface->w - 1);
    y1 = std::min(y1 + 1, surface->h - 1);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

SDL_Surface* Crop(SDL_Surface* surface, const SDL_Rect& area) {
    SDL_Surface* part =
        SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, surface->format->format);
    if (!part) return nullptr;
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    SDL_Rect from = area;
    if (SDL_BlitSurface(surface, &from, part, nullptr) != 0) {
        SDL_FreeSurface(part);
        return nullptr;
    }
    return part;
}

// SDL's software renderer keeps its textures in ARGB8888 whatever the picture's layout (SDL_image's
// are RGBA32), and converts a picture in another into a copy of its own while the texture is
// made: a screen-sized picture was then held three times at once, a peak that stays the
// process's. Converted first, the picture itself is freed before the texture is made.
SDL_Surface* InTextureFormat(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888 || !IsSoftwareRenderer(renderer)) {
        return surface;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!converted) return surface;
    SDL_FreeSurface(surface);
    return converted;
}

// On the software renderer a streaming texture is a surface like any other, whose pixels can
// be read where they are (ResamplingCopier turns pictures itself). Its filtering interpolates
// colour and alpha apart, hence the bleeding.
SDL_Texture* TextureOf(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888 || !IsSoftwareRenderer(renderer)) {
        return SDL_CreateTextureFromSurface(renderer, surface);
    }
    BleedIntoTransparentEdges(surface);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    if (texture && SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

}  // namespace

TexturePicture MakeTexturePicture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return {};
    surface = InTextureFormat(renderer, surface);
    SDL_Texture* texture = TextureOf(renderer, surface);
    const TexturePicture picture{texture, surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return picture;
}

TexturePicture MakeTrimmedTexturePicture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return {};
    const SDL_Rect kept = OpaqueBounds(surface);
    SDL_Surface* part = kept.w < surface->w || kept.h < surface->h ? Crop(surface, kept) : nullptr;
    if (!part) return MakeTexturePicture(renderer, surface);
    const float w = static_cast<float>(surface->w);
    const float h = static_cast<float>(surface->h);
    TexturePicture picture = MakeTexturePicture(renderer, part);
    if (!picture.texture) {
        SDL_FreeSurface(surface);
        return {};
    }
    picture.width = surface->w;
    picture.height = surface->h;
    picture.part = {kept.x / w, kept.y / h, kept.w / w, kept.h / h};
    SDL_FreeSurface(surface);
    return picture;
}

}  // namespace zk
