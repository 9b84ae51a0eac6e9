#include "Engine/Platform/UprightRule.h"

#include <algorithm>

namespace zk {

namespace {

// The width of the largest rectangle of the aspect inside the screen.
double FittedWidth(double width, double height, double aspect) {
    return std::min(width, height * aspect);
}

}  // namespace

bool UprightRule::AsksToTurn(bool touchScreen, double width, double height, double aspect) {
    if (!touchScreen || width <= height || height <= 0.0) return false;
    const double sideways = FittedWidth(width, height, aspect);
    const double upright = FittedWidth(height, width, aspect);
    return sideways < kSmallestShare * upright;
}

}  // namespace zk
