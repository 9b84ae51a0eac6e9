// The SVG sprite checks: the input is a picture's text, measured before the rasteriser is given
// it. Every count must be one the sprite loader can compare with its caps.

#include <cmath>
#include <string>

#include "Engine/Render/Pictures/SvgCost.h"
#include "Engine/Render/Pictures/SvgShape.h"
#include "Tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view document = FuzzText(data, size);
    const zk::SvgCost cost = zk::SvgCostOf(document);
    FuzzCheck(cost.points >= 0 && cost.subPaths >= 0, "counts are never negative");
    FuzzCheck(!(cost.dashes < 0.0), "dashes are never negative");
    FuzzCheck(cost.coverage >= 0.0 && cost.coverage <= static_cast<double>(size),
              "each shape covers at most the picture once");
    if (const auto aspect = zk::SvgWidthOverHeight(document)) {
        FuzzCheck(*aspect > 0.0f, "a stated shape is positive");
    }
    return 0;
}
