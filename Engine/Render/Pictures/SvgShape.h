#pragma once

#include <optional>
#include <string_view>

namespace zk {

// Width over height of an SVG picture as its root element states it: each side from the
// `width` / `height` attribute, or from the `viewBox` when the attribute is absent, as SDL_image's
// reader sizes the picture. Empty when a side is stated in a unit other than px, or not at all:
// then only drawing the picture tells its size.
std::optional<float> SvgWidthOverHeight(std::string_view document);

// The shape elements (path, rect, circle, ellipse, line, polyline, polygon) of an SVG document:
// rasterising time grows with them, so a picture with too many is refused rather than drawn.
int SvgShapeCount(std::string_view document);

// The value of attribute `name` in the text of one tag, quotes removed; empty when absent.
std::optional<std::string_view> SvgAttribute(std::string_view tag, std::string_view name);

}  // namespace zk
