#pragma once

#include <string>

namespace zk {

// What the window's paused overlay says, and the font of Assets/Fonts/fonts.json it says it in,
// and what the browser's card over a game paused for a screen held sideways asks (the page draws
// that in its own fonts). The engine cannot translate: a run's texts are the application's
// (RunOptions::pausedTexts); without them (tests, tools) they are English and the font the Latin
// one.
struct PausedOverlayTexts {
    std::string title = "PAUSED";
    std::string hint = "Click or tap to resume";
    std::string font = "NotoSans-RegularSDF";
    std::string turnUpright = "Turn your device upright";
};

}  // namespace zk
