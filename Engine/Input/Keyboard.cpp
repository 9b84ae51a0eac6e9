/*
 * Gathers key presses in a queue as SDL reports them and hands the whole queue over in BeginFrame,
 * so GetKeyDown gives one answer for the entire frame. A press arriving after BeginFrame shows in
 * the next frame.
 */
#include "Engine/Input/Keyboard.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

namespace zk {

namespace {

std::optional<Keyboard::Key> KeyOf(SDL_Keycode code) {
    if (code == SDLK_ESCAPE) return Keyboard::Key::Escape;
    if (code == SDLK_p) return Keyboard::Key::P;
    return std::nullopt;
}

int OnEvent(void*, SDL_Event* event) {
    if (event->type != SDL_KEYDOWN || event->key.repeat) return 0;
    if (const auto key = KeyOf(event->key.keysym.sym)) Keyboard::KeyDown(*key);
    return 0;
}

// Whether the watch is on SDL's list: the list goes with SDL's event loop when SDL quits.
bool gWatching = false;

}  // namespace

bool Keyboard::GetKeyDown(Key key) {
    return std::find(down_.begin(), down_.end(), key) != down_.end();
}

void Keyboard::KeyDown(Key key) { queued_.push_back(key); }

void Keyboard::BeginFrame() {
    WatchWindowEvents();
    down_ = std::move(queued_);
    queued_.clear();
}

void Keyboard::Reset() {
    queued_.clear();
    down_.clear();
}

void Keyboard::WatchWindowEvents() {
    const bool running = SDL_WasInit(SDL_INIT_EVENTS) != 0;
    if (running && !gWatching) {
        // Removing first keeps OnEvent from being registered twice, which would queue each press
        // twice; removing an absent watch does nothing.
        SDL_DelEventWatch(OnEvent, nullptr);
        SDL_AddEventWatch(OnEvent, nullptr);
    }
    gWatching = running;
}

}  // namespace zk
