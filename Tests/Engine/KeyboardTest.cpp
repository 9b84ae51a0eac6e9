/*
 * Checks that a key press, handed over directly or sent through SDL's event queue, counts as down
 * for exactly one frame. A press is only collected at first; BeginFrame makes it visible and the
 * next BeginFrame drops it. The keyboard's state is static and outlives a test, so each test
 * starts with Reset.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "Engine/Input/Keyboard.h"

namespace {

using Key = zk::Keyboard::Key;

void Press(SDL_Keycode code, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    event.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&event);
}

TEST(KeyboardTest, AKeyIsDownForTheOneFrameAfterItWasPressed) {
    zk::Keyboard::Reset();
    zk::Keyboard::KeyDown(Key::P);
    EXPECT_FALSE(zk::Keyboard::GetKeyDown(Key::P)) << "not before the frame begins";
    zk::Keyboard::BeginFrame();
    EXPECT_TRUE(zk::Keyboard::GetKeyDown(Key::P));
    EXPECT_FALSE(zk::Keyboard::GetKeyDown(Key::Escape));
    zk::Keyboard::BeginFrame();
    EXPECT_FALSE(zk::Keyboard::GetKeyDown(Key::P));
}

// The window's presses come through SDL's events, without the back end passing them on.
TEST(KeyboardTest, PressesPumpedBySdlArriveAndRepeatsDoNot) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    zk::Keyboard::Reset();
    zk::Keyboard::BeginFrame();
    Press(SDLK_ESCAPE);
    Press(SDLK_p, true);
    Press(SDLK_a);
    // The test never polls the queue itself, so a press seen after this call got there without any
    // help.
    zk::Keyboard::BeginFrame();
    EXPECT_TRUE(zk::Keyboard::GetKeyDown(Key::Escape));
    EXPECT_FALSE(zk::Keyboard::GetKeyDown(Key::P)) << "a held key's repeat";
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    zk::Keyboard::BeginFrame();
    zk::Keyboard::Reset();
}

}  // namespace
