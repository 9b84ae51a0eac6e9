#pragma once

namespace zk {

// Whether a portrait game waits for its screen to be turned upright. On a touch screen held
// sideways the play area, kept whole at its aspect, shrinks to a strip with tiny text and
// targets; where it would show at less than kSmallestShare of its size with the screen upright,
// the game is better paused under a card asking to turn the device. A near-square screen, a
// portrait one, or one without touch (a desktop window made wide) plays on.
struct UprightRule {
    static constexpr double kSmallestShare = 0.8;

    // `width` and `height`: the screen's size now; `aspect`: the play area's width over height.
    static bool AsksToTurn(bool touchScreen, double width, double height, double aspect);
};

}  // namespace zk
