#pragma once

#include <SDL.h>

#include <cstddef>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "Engine/Core/Color.h"
#include "Engine/Render/Pictures/TextureCache.h"
#include "Engine/Render/Pictures/TexturePicture.h"
#include "Engine/Render/Text/TextAlignment.h"

namespace zk {

// What a text block looks like when rasterised; equal styles share one texture.
struct TextStyle {
    std::string font;
    int pixelSize = 0;  // pixels per em
    Color face;
    Color outline;
    int outlinePixels = 0;
    TextAlignment alignment = TextAlignment::Center;
};

// Whole text blocks rasterised with SDL2_ttf, once while the text and its style stay the
// same; blocks not drawn for a while are freed, so a countdown changing every second does not
// pile up textures. Lines split at '\n', each aligned within the block. Back-end private.
class TextTextures {
public:
    explicit TextTextures(SDL_Renderer* renderer) : renderer_(renderer), blocks_(kKeepFrames) {}

    // Null texture for an empty text or a font that cannot be opened.
    TexturePicture Get(const std::string& text, const TextStyle& style);
    void EndFrame() { blocks_.EndFrame(); }
    int textureCount() const { return blocks_.size(); }
    // Number of blocks rasterised so far (benchmarks check that drawing reuses them).
    long long rasterised() const { return rasterised_; }

    // Width and height in pixels of the block at a pixel size, without rasterising.
    static bool Measure(const std::string& text, const std::string& font, int pixelSize, int& width,
                        int& height);

private:
    static constexpr long long kKeepFrames = 120;
    // Sizes kept before they are all dropped, so that changing texts do not pile up.
    static constexpr std::size_t kMeasuredTexts = 1024;
    using Key = std::tuple<std::string, std::string, int, Uint32, Uint32, int, int>;
    struct MeasuredSizes {
        long long generation = -1;
        std::map<std::tuple<std::string, std::string, int>, std::pair<int, int>> sizes;
    };

    static bool MeasureWithFace(const std::string& text, const std::string& font, int pixelSize,
                                int& width, int& height);

    TexturePicture Rasterise(const std::string& text, const TextStyle& style);

    SDL_Renderer* renderer_;
    TextureCache<Key> blocks_;
    long long rasterised_ = 0;
};

}  // namespace zk
