#include "Engine/Platform/WindowEvents.h"

#include "Engine/Core/Screen.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Platform/Backend.h"
#include "Engine/Platform/FramePresenter.h"
#include "Engine/Render/Pipeline/SceneRenderer.h"

namespace zk {

WindowEvents::WindowEvents(Engine& engine, const RunOptions& options, SDL_Window* window,
                           SceneRenderer& scene, FramePresenter& presenter)
    : engine_(engine),
      options_(options),
      window_(window),
      scene_(scene),
      presenter_(presenter),
      overlay_(scene.renderer()) {
    SDL_GetRendererOutputSize(scene.renderer(), &size_.x, &size_.y);
}

void WindowEvents::FollowSize() {
    SDL_Point size{};
    if (SDL_GetRendererOutputSize(scene_.renderer(), &size.x, &size.y) != 0 || size.x <= 0 ||
        size.y <= 0) {
        return;
    }
    Screen::SetSize(size.x, size.y);
    if (size.x == size_.x && size.y == size_.y) return;
    size_ = size;
    presenter_.Resized();
    scene_.Resized();
}

bool WindowEvents::Handle(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(window_)) {
        OnWindowEvent(event.window.event);
        return true;
    }
    if (!IsResumingPress(event)) return false;
    // Without a window manager a click does not move the focus; ask for it so that the
    // window is not left paused by the next focus event.
    SDL_RaiseWindow(window_);
    // Under the game's own pause board the press is the game's: one tap on its resume control
    // plays on.
    const bool gamesPress = engine_.pauseShownByGame();
    Resume();
    return !gamesPress;
}

void WindowEvents::OnWindowEvent(Uint8 kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_CLOSE:
            engine_.Quit();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            FollowSize();
            if (engine_.paused()) ShowPaused();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            scene_.Invalidate();
            if (engine_.paused()) ShowPaused();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Pause();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Resume();
            break;
        default:
            break;
    }
}

bool WindowEvents::IsResumingPress(const SDL_Event& event) const {
    if (!engine_.paused()) return false;
    // SDL's copies of a press as the other kind (a finger made from the mouse, the mouse made
    // from a finger) come first or after it; the press itself resumes, and the game never
    // takes the copies.
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        return event.button.windowID == SDL_GetWindowID(window_) &&
               event.button.which != SDL_TOUCH_MOUSEID;
    }
    return event.type == SDL_FINGERDOWN && event.tfinger.touchId != SDL_MOUSE_TOUCHID;
}

void WindowEvents::Pause() {
    if (engine_.paused()) return;
    engine_.SetPaused(true);
    ShowPaused();
}

void WindowEvents::Resume() {
    if (!engine_.paused()) return;
    engine_.SetPaused(false);
    // The overlay goes with the next frame, drawn whole.
    scene_.Invalidate();
}

void WindowEvents::ShowPaused() {
    // A presenter that finds the window resized under the frame has remade its target, and a
    // second drawing fits it.
    if (!DrawPaused()) DrawPaused();
    scene_.Invalidate();
}

bool WindowEvents::DrawPaused() {
    FollowSize();
    // The world stands still, so drawing it again gives the last frame.
    scene_.Render(engine_.world());
    if (!engine_.pauseShownByGame()) overlay_.Draw(options_.PausedTexts());
    return presenter_.Present(DamageRegion::Whole(Screen::width(), Screen::height()));
}

}  // namespace zk
