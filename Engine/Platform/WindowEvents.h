#pragma once

#include <SDL.h>

#include "Engine/Platform/PausedOverlay.h"

namespace zk {

class Engine;
class FramePresenter;
class SceneRenderer;
struct RunOptions;

// The window's own events during a run. Closing quits. Focus lost and gained are the game's
// pause and resume; while paused, the window shows the last frame dimmed under the paused
// overlay, drawn again whenever the window is uncovered or resized, since nothing else draws
// then, and a click or tap on it resumes. A pause the game shows itself
// (Engine::pauseShownByGame) gets the world as it stands without the overlay, and the click
// that resumes reaches the game. A new size remakes what the renderer and presenter
// keep of the old one, and the next frame is drawn and shown whole. Back-end private.
class WindowEvents {
public:
    WindowEvents(Engine& engine, const RunOptions& options, SDL_Window* window,
                 SceneRenderer& scene, FramePresenter& presenter);

    // Returns true when the event was taken: one of this window's events, or the press that
    // resumes a paused game, which the game itself sees only under a pause of its own.
    bool Handle(const SDL_Event& event);
    // Takes the size of the renderer's output as the screen's; when it changed since the last
    // frame, remakes what the renderer and presenter keep of the old size. Called before each
    // frame, since SDL may change its idea of the size before the event saying so arrives.
    void FollowSize();

private:
    void OnWindowEvent(Uint8 kind);
    bool IsResumingPress(const SDL_Event& event) const;
    void Pause();
    void Resume();
    void ShowPaused();
    bool DrawPaused();

    Engine& engine_;
    const RunOptions& options_;
    SDL_Window* window_;
    SceneRenderer& scene_;
    FramePresenter& presenter_;
    PausedOverlay overlay_;
    SDL_Point size_{};
};

}  // namespace zk
