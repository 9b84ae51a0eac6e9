#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "Engine/Core/RunState.h"

namespace zk {

// Typed text for one field at a time, such as a player's name. A window takes the keyboard's
// text (SDL's text input, with Backspace, Enter and Escape); the browser shows a real text field
// over the canvas, so a phone opens its keyboard. Tests and other feeds call the event side
// between frames. Main thread only.
class TextEntry {
public:
    // Where the field is on the screen, in pixels from the top-left corner.
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    enum class State { Closed, Typing, Submitted, Cancelled };

    // Opens the field holding `text`, taking at most maxCharacters characters.
    static void Begin(const std::string& text, std::size_t maxCharacters, Area area);
    // Closes the field; its text stays readable until the next Begin.
    static void End();
    static State state() { return field().state; }
    static const std::string& text() { return field().text; }

    // Event side: UTF-8 typed at the end, the last character erased, the whole text replaced
    // (a browser field reports its value), Enter, Escape. Ignored unless Typing.
    static void Type(std::string_view utf8);
    static void Erase();
    static void Replace(std::string_view utf8);
    static void Submit();
    static void Cancel();

    // Called by the engine at the start of every frame: takes what the platform's field has.
    static void BeginFrame();

private:
    // The run's field. A run that ends while it is open closes the platform's field, so that the
    // next run does not find the keyboard's text going to it.
    struct Field {
        State state = State::Closed;
        std::string text;
        std::size_t maxCharacters = 0;

        Field() = default;
        Field(const Field&) = delete;
        Field& operator=(const Field&) = delete;
        ~Field();
    };
    static Field& field() { return RunState::Current().part<Field>(); }
    static void Limit(Field& f);
};

// The platform's side of TextEntry, one form per back end (SdlTextField.cpp, WebTextField.cpp).
namespace TextField {
void Open(const std::string& text, std::size_t maxCharacters, TextEntry::Area area);
void Close();
// Hands the field's events to TextEntry.
void Poll();
}  // namespace TextField

}  // namespace zk
