/*
 * Checks that a key press shows as down from the next BeginFrame until the one after, and that SDL
 * key events reach the keyboard through WindowInput. Press builds those events by hand, so the
 * tests open no window.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "Engine/Core/RunState.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Platform/WindowInput.h"

namespace {

using Key = zk::Keyboard::Key;

using Use = zk::WindowInput::Use;

// A window's key press as its back end hands it to the input.
Use Press(zk::WindowInput& input, SDL_Keycode code, bool repeat = false) {
    // Zeroed first, so that the fields not set below, such as the modifiers, have a known value.
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    event.key.repeat = repeat ? 1 : 0;
    return input.Handle(event, nullptr);
}

TEST(KeyboardTest, AKeyIsDownForTheOneFrameAfterItWasPressed) {
    const zk::RunState run;
    zk::Keyboard::KeyDown(Key::P);
    EXPECT_FALSE(zk::Keyboard::GetKeyDown(Key::P)) << "not before the frame begins";
    zk::Keyboard::BeginFrame();
    EXPECT_TRUE(zk::Keyboard::GetKeyDown(Key::P));
    EXPECT_FALSE(zk::Keyboard::GetKeyDown(Key::Escape));
    // No release was reported in between: the next frame alone ends the key's down state.
    zk::Keyboard::BeginFrame();
    EXPECT_FALSE(zk::Keyboard::GetKeyDown(Key::P));
}

// The window's presses come with its pointers, through the back end's one input.
TEST(KeyboardTest, AWindowsPressesArriveAndRepeatsDoNot) {
    const zk::RunState run;
    zk::WindowInput input;
    EXPECT_EQ(Press(input, SDLK_ESCAPE), Use::Key);
    EXPECT_EQ(Press(input, SDLK_p, true), Use::None);
    EXPECT_EQ(Press(input, SDLK_a), Use::None);
    EXPECT_EQ(Press(input, SDLK_F11), Use::FullScreenToggle) << "the back end's to act on";
    EXPECT_EQ(Press(input, SDLK_F11, true), Use::None);
    zk::Keyboard::BeginFrame();
    EXPECT_TRUE(zk::Keyboard::GetKeyDown(Key::Escape));
    EXPECT_FALSE(zk::Keyboard::GetKeyDown(Key::P)) << "a held key's repeat";
}

}  // namespace
