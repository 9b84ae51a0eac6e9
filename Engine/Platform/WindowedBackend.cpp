#include "Engine/Platform/WindowedBackend.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Audio/MixerAudioDevice.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/WarnOnce.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Platform/DisplayLoss.h"
#include "Engine/Platform/FirstFrameNote.h"
#include "Engine/Platform/FramePacer.h"
#include "Engine/Platform/FramePresenter.h"
#include "Engine/Platform/FullScreenToggle.h"
#include "Engine/Platform/GlRendererProbe.h"
#include "Engine/Platform/ProcessorDrawnGl.h"
#include "Engine/Platform/RendererName.h"
#include "Engine/Platform/ReplayPlayer.h"
#include "Engine/Platform/WindowEvents.h"
#include "Engine/Platform/WindowIcon.h"
#include "Engine/Platform/WindowInput.h"
#include "Engine/Render/Pipeline/SceneRenderer.h"

namespace zk {

namespace {

// Without vsync, frames are paced at this rate.
constexpr int kFramesPerSecond = 60;
// Rasteriser threads asked of a processor-drawn OpenGL (Mesa's llvmpipe) unless the user chose
// a number; none: the game's own thread draws.
constexpr const char* kRasteriserThreads = "0";
// While paused, the loop wakes this often to look for events.
constexpr int kPausedWaitMs = 100;

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// Whether the accelerated renderer would be an OpenGL drawn by the processor, where SDL's
// software renderer draws for less processor time and a quarter of the memory
// (docs/BENCHMARKS.md). A renderer the user chose (SDL_RENDER_DRIVER, any value) is kept, and
// then no driver is asked.
bool SoftwareDrawsCheaper(GlRendererProbe* probe) {
    if (!probe) return false;
    const std::optional<std::string> gl = probe->Answer();
    if (!gl || !ProcessorDrawnGl(*gl)) return false;
    Log::Info("OpenGL is drawn by the processor (\"" + *gl +
              "\"): drawing with the software renderer");
    return true;
}

SDL_Renderer* CreateRenderer(SDL_Window* window, bool software) {
    if (software) {
        if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)) return r;
    }
    // Only flat pictures are drawn: a depth buffer would cost memory and nothing else.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    if (SDL_Renderer* r =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
        return r;
    }
    WarnOnce(std::string("no accelerated renderer, drawing in software: ") + SDL_GetError());
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Named in the log so that a measurement or a bug report says which driver drew the frames.
void LogRenderer(SDL_Renderer* renderer, const FramePresenter& presenter) {
    Log::Info("renderer \"" + std::string(RendererName(renderer)) + "\", frames shown by " +
              presenter.Name());
}

class WindowRun {
public:
    WindowRun(Engine& engine, const RunOptions& options, SDL_Window* window, SDL_Renderer* renderer)
        : engine_(engine),
          options_(options),
          window_(window),
          renderer_(renderer),
          presenter_(MakeFramePresenter(window, renderer)),
          scene_(renderer),
          events_(engine, options, window, scene_, *presenter_) {
        scene_.SetTargetKeepsPicture(presenter_->KeepsPicture());
    }

    int Loop() {
        LogRenderer(renderer_, *presenter_);
        // Events queued before this window existed (an earlier run's) are not this run's.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        engine_.SetRenderer([this] { drawn_ = scene_.RenderChanged(engine_.world()); });
        ReplayPlayer replay(options_.replay);
        Uint64 last = SDL_GetPerformanceCounter();
        while (!options_.Finished(engine_)) {
            PumpEvents();
            if (engine_.paused()) {
                SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
                last = SDL_GetPerformanceCounter();
                continue;
            }
            const Uint64 now = SDL_GetPerformanceCounter();
            const double measured = double(now - last) / double(SDL_GetPerformanceFrequency());
            last = now;
            events_.FollowSize();
            replay.FeedDue(Screen::height());
            if (options_.autoplay) options_.autoplay(engine_);
            // A scene load asked for in this frame happens after its drawing.
            const std::string scene = SceneManager::activeSceneName();
            drawn_ = {};
            engine_.Frame(options_.FrameDuration(measured));
            // An unchanged picture is left on the screen: presenting it again would only cost
            // the drawing, and the vsync wait that paces the loop goes with it.
            if (!drawn_.empty() && !presenter_->Present(drawn_)) scene_.Invalidate();
            firstFrame_.Presented(scene);
            if (!presenter_->Paced() || drawn_.empty()) Pace();
        }
        engine_.SetRenderer({});
        return options_.screenshotPath ? Screenshot() : 0;
    }

private:
    void PumpEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (events_.Handle(event)) continue;
            const WindowInput::Use use = input_.Handle(event, window_);
            if (use == WindowInput::Use::FullScreenToggle) fullScreen_.Toggle();
            if (event.type == SDL_QUIT) engine_.Quit();
        }
    }

    void Pace() {
        const Uint64 wait = pacer_.WaitAfter(SDL_GetPerformanceCounter());
        SDL_Delay(static_cast<Uint32>(wait * 1000 / SDL_GetPerformanceFrequency()));
    }

    int Screenshot() {
        events_.FollowSize();
        scene_.Render(engine_.world());
        try {
            scene_.SavePng(*options_.screenshotPath);
        } catch (const std::exception& e) {
            Log::Error("screenshot: " + std::string(e.what()));
            return 1;
        }
        return 0;
    }

    Engine& engine_;
    const RunOptions& options_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<FramePresenter> presenter_;
    FramePacer pacer_{SDL_GetPerformanceFrequency() / kFramesPerSecond};
    SceneRenderer scene_;
    WindowEvents events_;
    FullScreenToggle fullScreen_{window_};
    WindowInput input_;
    FirstFrameNote firstFrame_;
    // Where the renderer drew the frame being stepped; empty when it is unchanged.
    DamageRegion drawn_;
};

}  // namespace

int WindowedBackend::Run(Engine& engine, const RunOptions& options) {
    // Mesa's llvmpipe, the OpenGL of machines without a graphics driver, starts a rasteriser
    // thread per processor. Frames drawn only where they change are small: handing each to
    // other threads and waiting for them costs more processor time than drawing it in the
    // game's thread (a windowed battle: 0.40 processor seconds a second with fifteen threads,
    // 0.32 with two, 0.26 with none), and leaves the frame well inside its 1/60 s. A value the
    // user set is kept.
    setenv("LP_NUM_THREADS", kRasteriserThreads, 0);
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The window's surface is only drawn by the software renderer. SDL would otherwise show it
    // through an OpenGL texture on X11, loading the OpenGL driver (some 70 MB resident with
    // Mesa's) just to copy pixels the X server can take directly.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Asked first, so that the driver answers while the window opens. The helper is reaped
    // when the run ends: waiting for its exit (unloading a driver) would only delay the first
    // frame, and an exited process holds no memory.
    std::optional<GlRendererProbe> probe;
    if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER)) probe.emplace();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("the window cannot open: ") + SDL_GetError());
        return 1;
    }
    const auto audio = MixerAudioDevice::Open();
    int status = 1;
    {
        const DisplayLoss displayLoss(engine);
        std::unique_ptr<SDL_Window, WindowDeleter> window(
            SDL_CreateWindow("Zelvik", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                             kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (window) {
            SDL_SetWindowMinimumSize(window.get(), kMinimumWidth, kMinimumHeight);
            WindowIcon::Set(window.get(), options.windowIcon);
        }
        const bool software = SoftwareDrawsCheaper(probe ? &*probe : nullptr);
        std::unique_ptr<SDL_Renderer, WindowDeleter> renderer(
            window ? CreateRenderer(window.get(), software) : nullptr);
        if (renderer) {
            status = WindowRun(engine, options, window.get(), renderer.get()).Loop();
        } else {
            Log::Error(std::string("the window cannot open: ") + SDL_GetError());
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return status;
}

}  // namespace zk
