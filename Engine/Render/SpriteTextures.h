#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <tuple>

namespace zk {

// A drawable picture: the texture and its size in pixels.
struct SpritePicture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// Sprite textures by resource name and drawn size. SVG sprites are rasterised at the size
// they are drawn (in steps of about 10 %, so a sprite growing over a few frames reuses
// textures), PNG sprites once at their own size. Textures not drawn for a while are freed.
// A sprite that cannot be loaded warns once and draws nothing. Back-end private.
class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The picture of `sprite` to fill at most widthPx × heightPx pixels; null texture if none.
    SpritePicture Get(const std::string& sprite, float widthPx, float heightPx);
    // Width over height of the sprite's picture; 1 when it cannot be loaded.
    float Aspect(const std::string& sprite);
    // A soft round dot, for particles without a sprite.
    SpritePicture Dot();
    // Frees what has not been drawn for a while; call once per frame.
    void EndFrame();
    int textureCount() const { return static_cast<int>(textures_.size()); }

private:
    struct Source {
        std::string file;
        bool svg = false;
        float aspect = 1.0f;
        bool ok = false;
    };
    struct Entry {
        SpritePicture picture;
        long long lastUsed = 0;
    };
    const Source& SourceOf(const std::string& sprite);
    SpritePicture Make(SDL_Surface* surface);

    SDL_Renderer* renderer_;
    std::map<std::string, Source> sources_;
    std::map<std::tuple<std::string, bool, int>, Entry> textures_;
    SpritePicture dot_;
    long long frame_ = 0;
};

}  // namespace zk
