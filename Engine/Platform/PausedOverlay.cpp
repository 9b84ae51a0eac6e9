#include "Engine/Platform/PausedOverlay.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/WarnOnce.h"
#include "Engine/Platform/PausedOverlayTexts.h"
#include "Engine/Render/Text/FontLibrary.h"

namespace zk {

namespace {

// Sizes as shares of the target's height, so the overlay looks the same in any window.
constexpr float kTitleShare = 1.0f / 10.0f;
constexpr float kHintShare = 1.0f / 26.0f;
constexpr float kTitleRow = 0.44f;
constexpr float kHintRow = 0.54f;
constexpr float kBandTop = 0.36f;
constexpr float kBandBottom = 0.58f;
constexpr Uint8 kBandDimming = 160;
// Lines keep this share of the target's width free at the sides.
constexpr float kLineWidthShare = 0.9f;

}  // namespace

void PausedOverlay::Draw(const PausedOverlayTexts& texts) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, kDimming);
    SDL_RenderFillRect(renderer_, nullptr);
    // A darker band keeps the lines clear of whatever the frame shows behind them.
    const SDL_Rect band{0, static_cast<int>(height * kBandTop), width,
                        static_cast<int>(height * (kBandBottom - kBandTop))};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, kBandDimming);
    SDL_RenderFillRect(renderer_, &band);
    Line(texts.title, texts.font, static_cast<int>(height * kTitleShare),
         static_cast<int>(height * kTitleRow), width);
    Line(texts.hint, texts.font, static_cast<int>(height * kHintShare),
         static_cast<int>(height * kHintRow), width);
    texts_.EndFrame();
}

void PausedOverlay::Line(const std::string& text, const std::string& font, int pixelSize,
                         int centreY, int targetWidth) {
    // The game chooses both, and a font without the text's script draws empty boxes.
    if (!FontLibrary::CoversText("Fonts/" + font, text))
        WarnOnce("font \"" + font + "\" has no glyphs for the paused overlay's \"" + text + "\"");
    int w = 0;
    int h = 0;
    if (!TextTextures::Measure(text, font, pixelSize, w, h) || w <= 0) return;
    // A narrow window gets a smaller line rather than one cut at its sides.
    const int maxWidth = static_cast<int>(targetWidth * kLineWidthShare);
    if (w > maxWidth) pixelSize = std::max(1, pixelSize * maxWidth / w);
    TextStyle style;
    style.font = font;
    style.pixelSize = pixelSize;
    const TexturePicture picture = texts_.Get(text, style);
    if (!picture.texture) return;
    const float left = std::round((targetWidth - picture.width) * 0.5f);
    const float top = std::round(centreY - picture.height * 0.5f);
    const SDL_FRect to{left + picture.part.x * picture.width, top + picture.part.y * picture.height,
                       picture.part.w * picture.width, picture.part.h * picture.height};
    SDL_RenderCopyF(renderer_, picture.texture, nullptr, &to);
}

}  // namespace zk
