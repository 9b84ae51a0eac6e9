#pragma once

#include <SDL.h>

#include <string>

#include "Engine/Platform/PausedOverlayTexts.h"
#include "Engine/Render/Text/TextTextures.h"

namespace zk {

// What a paused window shows over its last frame: the frame dimmed, with a title and a hint to
// resume across its middle, in the words and font it is given.
// Drawn by the back end over whatever the target holds, so no scene has to know about it.
// Back-end private.
class PausedOverlay {
public:
    // How much of the frame's brightness shows through, out of 255.
    static constexpr Uint8 kDimming = 150;

    explicit PausedOverlay(SDL_Renderer* renderer) : renderer_(renderer), texts_(renderer) {}

    // Draws over the whole target.
    void Draw(const PausedOverlayTexts& texts);

private:
    // One line centred on a target `targetWidth` pixels wide, keeping its sides free, its
    // middle at row `centreY`.
    void Line(const std::string& text, const std::string& font, int pixelSize, int centreY,
              int targetWidth);

    SDL_Renderer* renderer_;
    TextTextures texts_;
};

}  // namespace zk
