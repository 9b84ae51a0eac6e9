#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Input/ReplayFile.h"
#include "Engine/Loop/RunSystems.h"
#include "Engine/Platform/PausedOverlayTexts.h"

namespace zk {

class Engine;

// What the application hands one run, whichever back end carries it out: the systems its engine
// is made with and what the back end does with its frames.
struct RunOptions {
    static constexpr float kDefaultFixedDt = 1.0f / 60.0f;
    // The longest measured frame passed on to the engine: after a stall (a window drag, a
    // debugger) the game goes on where it was instead of leaping ahead.
    static constexpr float kMaxFrameDuration = 0.1f;

    // The store and services the engine is made with; they outlive it.
    RunSystems systems;
    // Quit once this much game time has passed; empty: when the game or the user quits.
    std::optional<double> seconds;
    // Every frame lasts this long. Empty: the headless back end uses kDefaultFixedDt, the
    // windowed one measures its frames.
    std::optional<float> fixedDt;
    // Pointer events fed as touch 0 once game time reaches them.
    std::vector<ReplayEvent> replay;
    // Called before every frame: the built-in player feeds its input, the application drives a
    // run through its levels; empty for none.
    std::function<void(Engine&)> autoplay;
    // What the paused overlay and the upright card say, asked each time they show, so that
    // they follow the game's language; empty: English.
    std::function<PausedOverlayTexts()> pausedTexts;
    // The window's icon, an asset path ("Sprites/Item/Planet01.svg"); empty for the system's.
    std::string windowIcon;
    // Waits for the answers of the services' requests in flight. A back end whose frames run
    // faster than real time calls it before every frame, so that the game meets the same
    // answers a player would; empty for none.
    std::function<void()> awaitServices;
    // Where to write the last frame as PNG once the run ends.
    std::optional<std::filesystem::path> screenshotPath;
    // Writes the last frame to the given file, throwing std::runtime_error on failure. A back
    // end without a way to draw leaves it empty, and a run asking for a screenshot then fails.
    std::function<void(const std::filesystem::path&)> screenshot;

    // The texts of pausedTexts, or the English ones.
    PausedOverlayTexts PausedTexts() const;
    // The fixed duration when one is set, else the measured one within [0, kMaxFrameDuration].
    float FrameDuration(double measuredSeconds) const;
    // True once the game asked to quit, a signal asked the program to stop (StopSignals) or the
    // game-time limit is reached.
    bool Finished(const Engine& engine) const;

    // Whether the game time at the start of the next frame has reached `target`. Game time
    // sums float frame durations, so 100 frames of 0.02 s fall a hair short of 2 s; the
    // relative margin allowed stays far below any frame.
    static bool GameTimeReached(double target);
};

// Drives the engine's frames until the run is finished. The application loads the first
// scene before and calls Engine::Quit after.
class Backend {
public:
    virtual ~Backend() = default;
    // Returns the exit status: 0, or 1 after a failure it has already reported (a window that
    // could not open, a screenshot that could not be written).
    virtual int Run(Engine& engine, const RunOptions& options) = 0;
    // Runs the frames and hands the exit status to `finished` once the run is over. This calls
    // Run; a back end whose frames the browser drives returns at once instead and calls
    // `finished` after its last frame, so it and what it was given must live until then.
    virtual void Start(Engine& engine, const RunOptions& options,
                       std::function<void(int)> finished) {
        finished(Run(engine, options));
    }
};

}  // namespace zk
