#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <tuple>

#include "Engine/Render/Pictures/TextureCache.h"
#include "Engine/Render/Pictures/TexturePicture.h"

namespace zk {

// Sprite textures by resource name and drawn size. SVG sprites are rasterised at the size
// they are drawn (in steps of about 10 %, so a sprite growing over a few frames reuses
// textures), PNG sprites once at their own size. Textures not drawn for a while are freed.
// A sprite that cannot be loaded warns once and draws nothing. Back-end private.
class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer), textures_(kKeepFrames) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The picture of `sprite` to fill at most widthPx × heightPx pixels; null texture if none.
    TexturePicture Get(const std::string& sprite, float widthPx, float heightPx);
    // Width over height of the sprite's picture; 1 when it cannot be loaded.
    float Aspect(const std::string& sprite);
    // A soft round dot, for particles without a sprite.
    TexturePicture Dot();
    // Frees what has not been drawn for a while; call once per frame.
    void EndFrame() { textures_.EndFrame(); }
    int textureCount() const { return textures_.size(); }

private:
    static constexpr long long kKeepFrames = 300;

    // A picture's bytes are read once and checked, and every texture is made from them.
    struct Source {
        std::string bytes;
        bool svg = false;
        float aspect = 1.0f;
        bool ok = false;
    };
    const Source& SourceOf(const std::string& sprite);

    SDL_Renderer* renderer_;
    std::map<std::string, Source> sources_;
    TextureCache<std::tuple<std::string, bool, int>> textures_;
    TexturePicture dot_;
};

}  // namespace zk
