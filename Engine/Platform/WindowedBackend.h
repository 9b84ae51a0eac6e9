#pragma once

#include "Engine/Platform/Backend.h"

namespace zk {

// Plays in an SDL window (resizable, high-DPI aware) with the sound card: the drawable's
// height is the visible height and its width follows the aspect. Frames last the measured
// time (capped), presented with vsync where the renderer has it. Closing the window quits;
// losing focus pauses the game, and no frame is stepped until focus returns. F11 toggles
// full screen. The screenshot is the last frame, drawn again after the run.
class WindowedBackend : public Backend {
public:
    static constexpr int kWindowWidth = 540;
    static constexpr int kWindowHeight = 960;
    // The smallest the window can be made: half the default on both sides, where the texts
    // are still read and the controls still hit.
    static constexpr int kMinimumWidth = kWindowWidth / 2;
    static constexpr int kMinimumHeight = kWindowHeight / 2;

    int Run(Engine& engine, const RunOptions& options) override;
};

}  // namespace zk
