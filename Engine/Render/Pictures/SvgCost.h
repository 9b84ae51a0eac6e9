#pragma once

#include <string_view>

namespace zk {

// What rasterising an SVG costs beyond its shape count, read from its text before SDL_image is
// given it: SDL_image's rasteriser is linked as it is, and its time grows with the points of
// every outline (one polygon of 640,000 points took 74 s), with the sub-paths (a path of 200,000
// took 22 s) and with the dashes a dashed stroke is cut into (a 0.0001 dash along one outline took
// 18 s), and with the area its shapes fill (2,000 shapes covering a 1024-pixel square took 18 s).
// Each is counted as the rasteriser would meet it:
//
// - points: every point of path data (a curve's control points, an arc as the four curves it
//   becomes) and of polygon and polyline point lists;
// - sub-paths: every move-to of path data;
// - dashes: for each shape stroked with a dash array (its own or inherited through `style`,
//   attributes and groups), an upper bound of its outline's length (a curve by its control
//   polygon, an arc by its ellipse) over the length of one round of the pattern, twice over for
//   what transforms may stretch an outline more than its pattern.
struct SvgCost {
    long long points = 0;
    long long subPaths = 0;
    double dashes = 0.0;
    // How many times over the shapes cover the picture: each shape's bounds (its stroke round
    // them, scaled by the transforms in force) as a share of the picture, at most 1 a shape,
    // and 1 a shape when the picture's size is not stated.
    double coverage = 0.0;
};

SvgCost SvgCostOf(std::string_view document);

}  // namespace zk
