/*
 * Sorts SDL events by type and turns them into the game's touches, scrolls and key presses.
 * Pointer handlers drop SDL's copies first, then measure the window afresh, so positions stay
 * right after a resize. The mouse flag and the finger map carry a press through to its release: a
 * move or release whose press was not seen here is ignored.
 */
#include "Engine/Platform/WindowInput.h"

#include <algorithm>

#include "Engine/Input/Input.h"
#include "Engine/Input/Keyboard.h"

namespace zk {

namespace {

struct Drawable {
    float width;
    float height;
    float scaleX;  // drawable pixels per window point
    float scaleY;
};

Drawable SizeOf(SDL_Window* window) {
    int w = 0;
    int h = 0;
    int dw = 0;
    int dh = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetWindowSizeInPixels(window, &dw, &dh);
    // A window side of zero gives a scale of 1 instead of a division by zero.
    return {float(dw), float(dh), w > 0 ? float(dw) / w : 1.0f, h > 0 ? float(dh) / h : 1.0f};
}

}  // namespace

WindowInput::Use WindowInput::Handle(const SDL_Event& event, SDL_Window* window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            Mouse(event, window);
            // Told as Pointer even when the handler drops the event.
            return Use::Pointer;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            Finger(event.tfinger, window);
            return Use::Pointer;
        case SDL_MOUSEWHEEL:
            Wheel(event.wheel, window);
            return Use::Pointer;
        case SDL_KEYDOWN:
            return Key(event.key);
        default:
            return Use::None;
    }
}

WindowInput::Use WindowInput::Key(const SDL_KeyboardEvent& event) {
    if (event.repeat) return Use::None;
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
            Keyboard::KeyDown(Keyboard::Key::Escape);
            return Use::Key;
        case SDLK_p:
            Keyboard::KeyDown(Keyboard::Key::P);
            return Use::Key;
        case SDLK_F11:
            return Use::FullScreenToggle;
        default:
            return Use::None;
    }
}

void WindowInput::Mouse(const SDL_Event& event, SDL_Window* window) {
    const bool motion = event.type == SDL_MOUSEMOTION;
    if ((motion ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID) return;
    if (!motion && event.button.button != SDL_BUTTON_LEFT) return;
    const Drawable d = SizeOf(window);
    const int x = motion ? event.motion.x : event.button.x;
    const int y = motion ? event.motion.y : event.button.y;
    // SDL counts y down from the top, in window points. With 800 by 1600 pixels for a 400 by 800
    // window, (100, 200) becomes (200, 1200).
    const Vec2 at{x * d.scaleX, d.height - y * d.scaleY};
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        mouseDown_ = true;
        Input::PointerDown(0, at);
    } else if (event.type == SDL_MOUSEBUTTONUP && mouseDown_) {
        // A press that resumed the game may have been taken before reaching this class; its
        // release then finds the flag unset and goes no further.
        mouseDown_ = false;
        Input::PointerUp(0, at);
    } else if (motion && mouseDown_) {
        Input::PointerMove(0, at);
    }
}

// Only the vertical turn counts: the game's lists scroll up and down.
void WindowInput::Wheel(const SDL_MouseWheelEvent& event, SDL_Window* window) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    // A flipped wheel reports its turn with the sign reversed, so -1.5 counts as 1.5.
    const float notches =
        event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.preciseY : event.preciseY;
    if (notches == 0.0f) return;
    const Drawable d = SizeOf(window);
    Input::Scroll({event.mouseX * d.scaleX, d.height - event.mouseY * d.scaleY}, notches);
}

void WindowInput::Finger(const SDL_TouchFingerEvent& event, SDL_Window* window) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    const Drawable d = SizeOf(window);
    // Finger positions are fractions of the window, so they scale by the pixel size directly.
    const Vec2 at{event.x * d.width, d.height - event.y * d.height};
    if (event.type == SDL_FINGERDOWN) {
        // With 1 and 3 held, the next finger gets 2.
        int id = 1;
        while (
            std::any_of(fingers_.begin(), fingers_.end(), [id](auto& f) { return f.second == id; }))
            ++id;
        fingers_[event.fingerId] = id;
        Input::PointerDown(id, at);
        return;
    }
    const auto it = fingers_.find(event.fingerId);
    if (it == fingers_.end()) return;
    if (event.type == SDL_FINGERUP) {
        Input::PointerUp(it->second, at);
        // Erased only after the release is sent, since that reads the number; the number is then
        // free again.
        fingers_.erase(it);
    } else {
        Input::PointerMove(it->second, at);
    }
}

}  // namespace zk
