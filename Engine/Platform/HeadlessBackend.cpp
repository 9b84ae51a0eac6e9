/*
 * Steps the engine through frames of one fixed duration, without pacing them, until the run is
 * finished, then writes the last frame if asked and turns the outcome into the exit status.
 */
#include "Engine/Platform/HeadlessBackend.h"

#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Platform/ReplayPlayer.h"

namespace zk {

int HeadlessBackend::Run(Engine& engine, const RunOptions& options) {
    // Refused before the first frame, so a long run is not wasted on a missing picture.
    if (options.screenshotPath && !options.screenshot) {
        Log::Error("screenshot: this program cannot write pictures; run without --screenshot");
        return 1;
    }
    // Set before the loop, since the replay turns its rows over with this height.
    Screen::SetSize(kScreenWidth, kScreenHeight);
    const float frameDuration = options.fixedDt.value_or(RunOptions::kDefaultFixedDt);
    ReplayPlayer replay(options.replay);
    while (!options.Finished(engine)) {
        replay.FeedDue(Screen::height());
        if (options.autoplay) options.autoplay(engine);
        if (options.awaitServices) options.awaitServices();
        engine.Frame(frameDuration);
    }
    if (!options.screenshotPath) return 0;
    // A failed write is logged and becomes status 1 here, so the exception does not reach the
    // caller.
    try {
        options.screenshot(*options.screenshotPath);
    } catch (const std::exception& e) {
        Log::Error("screenshot: " + std::string(e.what()));
        return 1;
    }
    return 0;
}

}  // namespace zk
