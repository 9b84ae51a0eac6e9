#include "Engine/Input/TextEntry.h"

#include "Engine/Core/Utf8.h"

namespace zk {

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) count += IsContinuation(c) ? 0 : 1;
    return count;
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

void TextEntry::Begin(const std::string& text, std::size_t maxCharacters, Area area) {
    text_ = text;
    maxCharacters_ = maxCharacters;
    Limit();
    state_ = State::Typing;
    TextField::Open(text_, maxCharacters_, area);
}

void TextEntry::End() {
    if (state_ == State::Closed) return;
    state_ = State::Closed;
    TextField::Close();
}

void TextEntry::Type(std::string_view utf8) {
    if (state_ != State::Typing || !Acceptable(utf8)) return;
    text_ += utf8;
    Limit();
}

void TextEntry::Erase() {
    if (state_ != State::Typing || text_.empty()) return;
    std::size_t end = text_.size() - 1;
    while (end > 0 && IsContinuation(text_[end])) --end;
    text_.erase(end);
}

void TextEntry::Replace(std::string_view utf8) {
    if (state_ != State::Typing || !Acceptable(utf8)) return;
    text_ = utf8;
    Limit();
}

void TextEntry::Submit() {
    if (state_ == State::Typing) state_ = State::Submitted;
}

void TextEntry::Cancel() {
    if (state_ == State::Typing) state_ = State::Cancelled;
}

void TextEntry::BeginFrame() {
    if (state_ != State::Closed) TextField::Poll();
}

// Cut after the last whole character that fits.
void TextEntry::Limit() {
    while (Characters(text_) > maxCharacters_) {
        std::size_t end = text_.size() - 1;
        while (end > 0 && IsContinuation(text_[end])) --end;
        text_.erase(end);
    }
}

}  // namespace zk
