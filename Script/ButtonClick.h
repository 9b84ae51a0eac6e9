#pragma once

// The sound of a control pressed: "Sounds/Click", when the game's sounds hold one, played through
// the listener like every sound effect, from an object named "Button click". Most controls open
// another screen in the frame they are pressed, so the click is kept across that scene load
// until it ends.
class ButtonClick {
public:
    static constexpr const char* kClip = "Sounds/Click";
    static constexpr const char* kObjectName = "Button click";

    // A click that has only just started is not started again: a touch that two screens' button
    // checks both see in one frame clicks once.
    static void Play();
};
