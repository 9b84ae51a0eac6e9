/*
 * Pure arithmetic on text blocks: anchors become fractions of a box, blocks are placed by those
 * fractions, and sizes are bounded or fitted without opening a font.
 */
#include "Engine/Render/Text/TextLayout.h"

#include <algorithm>

namespace zk {

AnchorPoint PointOf(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    // Relies on TextAnchor listing its rows from the top, each from left to right: MiddleRight is
    // 5, so x is 0.5 × 2 = 1 and y is 1 - 0.5 × 1 = 0.5.
    return {0.5f * static_cast<float>(index % 3), 1.0f - 0.5f * static_cast<float>(index / 3)};
}

TextAlignment LineAlignmentOf(TextAnchor anchor) {
    // TextAlignment must keep the same left-to-right order.
    return static_cast<TextAlignment>(static_cast<int>(anchor) % 3);
}

LocalRect PlaceBlock(float boxWidth, float boxHeight, float blockWidth, float blockHeight,
                     TextAnchor anchor) {
    const AnchorPoint p = PointOf(anchor);
    const float x0 = -boxWidth * 0.5f + p.x * (boxWidth - blockWidth);
    const float y0 = -boxHeight * 0.5f + p.y * (boxHeight - blockHeight);
    return {x0, y0, x0 + blockWidth, y0 + blockHeight};
}

BlockBound BlockBoundEms(std::string_view text) {
    std::size_t lines = 1;
    std::size_t longest = 0;
    std::size_t line = 0;
    for (const char c : text) {
        if (c == '\n') {
            ++lines;
            line = 0;
        } else {
            longest = std::max(longest, ++line);
        }
    }
    return {static_cast<float>(longest) + 1.0f, 2.0f * static_cast<float>(lines) + 1.0f};
}

float FitFontSize(float boxWidth, float boxHeight, float blockWidthPerSize,
                  float blockHeightPerSize, float minSize, float maxSize) {
    float size = maxSize;
    if (boxWidth > 0 && blockWidthPerSize > 0) size = std::min(size, boxWidth / blockWidthPerSize);
    if (boxHeight > 0 && blockHeightPerSize > 0) {
        size = std::min(size, boxHeight / blockHeightPerSize);
    }
    // The minimum wins over the fit: limits of 25 and 10 with a minSize of 18 give 18, and the
    // block overflows the box.
    return std::max(size, minSize);
}

}  // namespace zk
