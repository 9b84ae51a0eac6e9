#pragma once

namespace zk {

// Where a text block sits relative to its object's position (or its rectangle, for texts
// in a rectangle): horizontal part and vertical part, like the nine points of a box.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// How the lines of a text of several lines line up with one another.
enum class TextAlignment { Left, Center, Right };

}  // namespace zk
