#pragma once

#include <functional>
#include <memory>

#include "Engine/Platform/Backend.h"

namespace zk {

class WebRun;

// Plays in a web page's canvas (id "canvas") through SDL's emscripten video and audio. The
// browser drives the frames (one per animation frame, requestAnimationFrame), as a blocking loop
// cannot run in a page: Start returns at once and the run ends after its last frame. The canvas
// fills the element "screen" at the game's portrait aspect, letterboxed, at the screen's device
// pixels. The page going hidden pauses the game (the store is flushed, as on focus loss on the
// desktop) and its return resumes it. Run is not available: a page cannot wait for its end.
class WebBackend : public Backend {
public:
    WebBackend();
    ~WebBackend() override;

    int Run(Engine& engine, const RunOptions& options) override;
    void Start(Engine& engine, const RunOptions& options,
               std::function<void(int)> finished) override;

private:
    std::unique_ptr<WebRun> run_;
};

}  // namespace zk
