/*
 * Keeps one text field's content and state, fed by typed events and read by the game. Begin opens
 * it for typing, Submit or Cancel ends the typing, and End or the run's end closes the platform's
 * side. Edits count only while typing, and those that add text are cut back to the character
 * limit.
 */
#include "Engine/Input/TextEntry.h"

#include "Engine/Core/Utf8.h"

namespace zk {

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Counts code points, since in valid UTF-8 each has exactly one byte that is not a continuation:
// "é" is two bytes and counts as one.
std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) count += IsContinuation(c) ? 0 : 1;
    return count;
}

void EraseLastCharacter(std::string& text) {
    // The text must not be empty, or size() - 1 would wrap round; Erase checks this, and Limit
    // calls only while characters are left.
    std::size_t end = text.size() - 1;
    while (end > 0 && IsContinuation(text[end])) --end;
    text.erase(end);
}

// Text that is not UTF-8, or holds control characters (a pasted line break), is not taken.
bool Acceptable(std::string_view text) {
    if (!Utf8::IsValid(text)) return false;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    }
    return true;
}

}  // namespace

TextEntry::Field::~Field() {
    if (state != State::Closed) TextField::Close();
}

void TextEntry::Begin(const std::string& text, std::size_t maxCharacters, Area area) {
    Field& f = field();
    f.text = text;
    f.maxCharacters = maxCharacters;
    Limit(f);
    f.state = State::Typing;
    TextField::Open(f.text, f.maxCharacters, area);
}

void TextEntry::End() {
    Field& f = field();
    if (f.state == State::Closed) return;
    f.state = State::Closed;
    TextField::Close();
}

void TextEntry::Type(std::string_view utf8) {
    Field& f = field();
    if (f.state != State::Typing || !Acceptable(utf8)) return;
    f.text += utf8;
    Limit(f);
}

void TextEntry::Erase() {
    Field& f = field();
    if (f.state != State::Typing || f.text.empty()) return;
    EraseLastCharacter(f.text);
}

void TextEntry::Replace(std::string_view utf8) {
    Field& f = field();
    if (f.state != State::Typing || !Acceptable(utf8)) return;
    f.text = utf8;
    Limit(f);
}

void TextEntry::Submit() {
    Field& f = field();
    // The first outcome stands: a Cancel after Submit changes nothing.
    if (f.state == State::Typing) f.state = State::Submitted;
}

void TextEntry::Cancel() {
    Field& f = field();
    if (f.state == State::Typing) f.state = State::Cancelled;
}

void TextEntry::BeginFrame() {
    if (field().state != State::Closed) TextField::Poll();
}

// Cut after the last whole character that fits.
void TextEntry::Limit(Field& f) {
    while (Characters(f.text) > f.maxCharacters) EraseLastCharacter(f.text);
}

}  // namespace zk
