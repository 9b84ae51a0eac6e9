#pragma once

#include <string>

namespace zk {

// What the window's paused overlay says, and the font of Assets/Fonts/fonts.json it says it in.
// The engine cannot translate: the game sets these whenever its language is chosen, and until
// it does (tests, tools) the overlay speaks English in the Latin font. Main thread only.
struct PausedOverlayTexts {
    std::string title = "PAUSED";
    std::string hint = "Click or tap to resume";
    std::string font = "NotoSans-RegularSDF";

    // The texts the overlay draws next.
    static const PausedOverlayTexts& Current();
    static void SetCurrent(PausedOverlayTexts texts);
};

}  // namespace zk
