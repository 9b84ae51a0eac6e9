#pragma once

#include <string>
#include <string_view>

#include "Engine/Render/Text/TextAlignment.h"

namespace zk {

// A rectangle in an object's own plane (x0, y0)-(x1, y1), y up.
struct LocalRect {
    float x0, y0, x1, y1;
};

// Where in a box a text block's anchor lies: 0 left or bottom, 0.5 centre, 1 right or top.
struct AnchorPoint {
    float x, y;
};
AnchorPoint PointOf(TextAnchor anchor);
// The line alignment an anchor implies (its horizontal part).
TextAlignment LineAlignmentOf(TextAnchor anchor);

// The block of blockWidth × blockHeight placed in a box of boxWidth × boxHeight centred on
// the origin, at the box's anchor point; a box side of 0 places the block's anchor point
// on the origin instead.
LocalRect PlaceBlock(float boxWidth, float boxHeight, float blockWidth, float blockHeight,
                     TextAnchor anchor);

// An upper bound of the block a text rasterises to, in ems, known before any font is opened: no
// glyph is wider than the bytes that encode it in UTF-8 (a three-em dash takes three) and no line
// taller than two ems, with an em to spare for glyphs drawn past their advance. Enough to tell
// that a text lies wholly out of view.
struct BlockBound {
    float width, height;
};
BlockBound BlockBoundEms(std::string_view text);

// Auto-sizing: the largest font size in [minSize, maxSize] at which a block measuring
// blockWidth × blockHeight per unit of font size fits the box (a side of 0 does not limit).
float FitFontSize(float boxWidth, float boxHeight, float blockWidthPerSize,
                  float blockHeightPerSize, float minSize, float maxSize);

}  // namespace zk
