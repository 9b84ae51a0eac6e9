#pragma once

#include <SDL.h>

#include <map>

namespace zk {

// The one route of a window's input to the game. SDL pointer events become zk::Input touches:
// the mouse's left button is touch 0, each real finger a further touch (the smallest free number
// from 1). SDL's copies of one kind as the other (mouse events made from fingers, fingers made
// from the mouse) are dropped, so a press counts once. The mouse wheel's turns become
// Input::Scroll at the pointer. Positions become drawable pixels with the origin at the
// bottom-left. Presses of the keys the game reads become Keyboard presses (a held key's repeats
// do not), and F11 is told to the back end, whose window it changes. Back-end private.
class WindowInput {
public:
    enum class Use { None, Pointer, Key, FullScreenToggle };

    // What the event was to the input.
    Use Handle(const SDL_Event& event, SDL_Window* window);

private:
    static Use Key(const SDL_KeyboardEvent& event);
    void Mouse(const SDL_Event& event, SDL_Window* window);
    void Finger(const SDL_TouchFingerEvent& event, SDL_Window* window);
    void Wheel(const SDL_MouseWheelEvent& event, SDL_Window* window);

    std::map<SDL_FingerID, int> fingers_;
    bool mouseDown_ = false;
};

}  // namespace zk
