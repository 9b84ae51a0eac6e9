/*
 * Collects the distinct characters of a group of texts into one UTF-8 string, starting from
 * printable ASCII. Every character goes through Add, which keeps the set used for the duplicate
 * test and the ordered string in step.
 */
#include "TranslationImporter/CharacterSet.h"

#include "Engine/Core/Utf8.h"

CharacterSet::CharacterSet() {
    // Adding "!" before the loop fixes it as the first character; when the loop reaches it again,
    // Add finds it present and skips it.
    Add(U'!');
    for (char32_t c = U' '; c <= U'~'; ++c) {
        Add(c);
    }
}

void CharacterSet::Append(std::string_view utf8Text) {
    std::size_t position = 0;
    while (position < utf8Text.size()) {
        // Next has to move position forward even when it yields no code point, because nothing
        // else here advances the loop.
        const auto codePoint = zk::Utf8::Next(utf8Text, position);
        // Drops the control characters below 0x20, line feeds and tabs among them, and DEL (0x7F).
        // A position without a code point adds nothing, and the scan goes on.
        if (codePoint && *codePoint >= 0x20 && *codePoint != 0x7F) {
            Add(*codePoint);
        }
    }
}

void CharacterSet::Add(char32_t codePoint) {
    // insert reports whether the code point was new, so the set decides and the string grows only
    // once per character, in the order of first arrival.
    if (present_.insert(codePoint).second) {
        zk::Utf8::Append(characters_, codePoint);
    }
}
