#include "Engine/Platform/WebBackend.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "Engine/Audio/MixerAudioDevice.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Platform/FirstFrameNote.h"
#include "Engine/Platform/ReplayPlayer.h"
#include "Engine/Platform/WebUprightCard.h"
#include "Engine/Platform/WindowInput.h"
#include "Engine/Platform/WindowedBackend.h"
#include "Engine/Render/Pipeline/SceneRenderer.h"

namespace zk {

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kScreen = "#screen";

// The page's own script writes the data folder back to IndexedDB when asked.
void WriteBackData() {
    // The test lets a page without this function run too; nothing is written back then.
    EM_ASM({
        if (Module.zelvikWriteBack) Module.zelvikWriteBack();
    });
}

// The page's loading screen stays until the game's first frame is on the canvas.
void TellPageShown() {
    EM_ASM({
        if (Module.zelvikShown) Module.zelvikShown();
    });
}

}  // namespace

class WebRun {
public:
    WebRun(Engine& engine, const RunOptions& options, std::function<void(int)> finished)
        : engine_(engine), options_(options), finished_(std::move(finished)) {}

    WebRun(const WebRun&) = delete;
    WebRun& operator=(const WebRun&) = delete;

    ~WebRun() {
        // The callbacks go first because they hold this pointer. The scene is then freed before
        // the renderer it draws with, and the renderer before its window.
        emscripten_set_visibilitychange_callback(nullptr, false, nullptr);
        emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, nullptr);
        scene_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        audio_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    bool Open() {
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // Keys typed elsewhere in the page (the browser's own shortcuts) stay the browser's.
        SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, kCanvas);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error(std::string("the canvas cannot open: ") + SDL_GetError());
            return false;
        }
        audio_ = MixerAudioDevice::Open();
        window_ = SDL_CreateWindow("Zelvik", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                   WindowedBackend::kWindowWidth, WindowedBackend::kWindowHeight,
                                   SDL_WINDOW_ALLOW_HIGHDPI);
        // Without a window the renderer stays null as well, so one test covers both failures, and
        // the destructor frees whichever of them exists.
        renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (renderer_ == nullptr) {
            Log::Error(std::string("the canvas cannot open: ") + SDL_GetError());
            return false;
        }
        scene_ = std::make_unique<SceneRenderer>(renderer_);
        // WebGL clears the canvas's buffer once the browser has shown it: every drawn frame is
        // drawn whole.
        scene_->SetTargetKeepsPicture(false);
        FitCanvas();
        emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, Resized);
        emscripten_set_visibilitychange_callback(this, false, VisibilityChanged);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        Log::Info("renderer \"" + std::string(info.name) + "\", frames shown by the browser");
        return true;
    }

    void Begin() {
        // The hook leaves the drawn region in drawn_, which Frame empties before the step and
        // reads after it.
        engine_.SetRenderer([this] { drawn_ = scene_->RenderChanged(engine_.world()); });
        last_ = emscripten_get_now();
        // A rate of 0 selects requestAnimationFrame, and the last 0 makes this call return instead
        // of unwinding the caller's stack.
        emscripten_set_main_loop_arg(Step, this, 0, 0);
    }

    void End(int status) {
        emscripten_cancel_main_loop();
        // The hook captures this run, so it is removed before the callback below can lead to the
        // run's destruction.
        engine_.SetRenderer({});
        if (!finished_) return;
        // `finished` may hold the last reference to this run's owner: once it is called and let
        // go, nothing of this object is touched.
        const auto finished = std::move(finished_);
        finished_ = nullptr;
        finished(status);
        WriteBackData();
        Log::Info("run ended with status " + std::to_string(status));
    }

private:
    static void Step(void* self) {
        auto& run = *static_cast<WebRun*>(self);
        // The browser is the caller here, so a standard exception ends the run with status 1
        // instead of escaping into the page. Nothing touches the run after End.
        try {
            run.Frame();
        } catch (const std::exception& e) {
            Log::Error(std::string("zelvik: ") + e.what());
            run.End(1);
        }
    }

    void Frame() {
        PumpEvents();
        const double now = emscripten_get_now();
        const double measured = (now - last_) / 1000.0;
        last_ = now;
        if (options_.Finished(engine_)) return End(0);
        // From the first frame on, when the game has chosen its language for the card.
        if (lookAtShape_ && shownOnPage_) {
            lookAtShape_ = false;
            if (upright_.Update(options_)) Turned();
        }
        if (upright_.shown() || engine_.paused()) return;
        if (fit_) FitCanvas();
        replay_.FeedDue(Screen::height());
        if (options_.autoplay) options_.autoplay(engine_);
        const std::string scene = SceneManager::activeSceneName();
        drawn_ = {};
        engine_.Frame(options_.FrameDuration(measured));
        if (!drawn_.empty()) SDL_RenderPresent(renderer_);
        if (!drawn_.empty() && !shownOnPage_) {
            shownOnPage_ = true;
            TellPageShown();
        }
        firstFrame_.Presented(scene);
    }

    // While the card asks for the screen to be turned upright no frame is played and the sound
    // stands still; once upright, play goes on where it was. This is no application pause: the
    // game is still in the player's hands, so a battle does not drop to its pause board.
    void Turned() {
        const bool held = upright_.shown();
        Log::Info(held ? "screen held sideways: game held until it is upright"
                       : "screen upright: game goes on");
        SDL_PauseAudio(held ? 1 : 0);
    }

    void PumpEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            input_.Handle(event, window_);
        }
    }

    // The canvas fills the element "screen": the play area inside it is the engine's to fit,
    // as in a window, and the background art covers the rest.
    void FitCanvas() {
        fit_ = false;
        double width = 0.0;
        double height = 0.0;
        if (emscripten_get_element_css_size(kScreen, &width, &height) !=
                EMSCRIPTEN_RESULT_SUCCESS ||
            width < 1.0 || height < 1.0) {
            return;
        }
        const double fittedWidth = std::floor(width);
        const double fittedHeight = std::floor(height);
        SDL_SetWindowSize(window_, int(fittedWidth), int(fittedHeight));
        emscripten_set_element_css_size(kCanvas, fittedWidth, fittedHeight);
        int w = 0;
        int h = 0;
        if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
            Screen::SetSize(w, h);
        }
        scene_->Invalidate();
    }

    static EM_BOOL Resized(int, const EmscriptenUiEvent*, void* self) {
        auto& run = *static_cast<WebRun*>(self);
        run.fit_ = true;
        run.lookAtShape_ = true;
        return EM_FALSE;
    }

    // Called by the browser outside the frames, while the page can still run code: pausing
    // flushes the store, which is then written back before the page may be frozen or closed.
    static EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event,
                                     void* self) {
        auto& run = *static_cast<WebRun*>(self);
        const bool hidden = event->hidden != 0;
        // Acts on a change only, so a repeated event neither pauses nor logs twice.
        if (run.engine_.paused() != hidden) {
            Log::Info(hidden ? "page hidden: game paused" : "page shown: game resumed");
            run.engine_.SetPaused(hidden);
        }
        if (hidden) WriteBackData();
        // Restarts the clock so that time spent hidden is not measured as a frame.
        run.last_ = emscripten_get_now();
        return EM_FALSE;
    }

    Engine& engine_;
    const RunOptions& options_;
    std::function<void(int)> finished_;
    std::unique_ptr<MixerAudioDevice> audio_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    WindowInput input_;
    ReplayPlayer replay_{options_.replay};
    double last_ = 0.0;
    bool fit_ = true;
    // The screen's shape is looked at again after each resize (and once at the start).
    bool lookAtShape_ = true;
    WebUprightCard upright_;
    bool shownOnPage_ = false;
    FirstFrameNote firstFrame_;
    DamageRegion drawn_;
};

// Constructor and destructor are defined here because unique_ptr needs the complete WebRun to
// destroy it.
WebBackend::WebBackend() = default;

WebBackend::~WebBackend() = default;

int WebBackend::Run(Engine&, const RunOptions&) {
    Log::Error("the browser's frames cannot be waited for: the web back end runs through Start");
    return 1;
}

void WebBackend::Start(Engine& engine, const RunOptions& options,
                       std::function<void(int)> finished) {
    if (options.screenshotPath) {
        Log::Error("screenshot: not available in the browser");
        return finished(1);
    }
    // Assigning destroys any earlier run. The new one's constructor registers nothing, so the old
    // cleanup is over before Open sets up SDL and the callbacks again.
    run_ = std::make_unique<WebRun>(engine, options, std::move(finished));
    // A failed opening is also reported through the callback, with status 1.
    if (!run_->Open()) return run_->End(1);
    run_->Begin();
}

}  // namespace zk
