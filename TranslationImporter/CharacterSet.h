#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

// The characters a font atlas must hold for a group of texts: the printable ASCII characters,
// "!" first and then " ", "\"" ... "~", followed by every further character of the texts once,
// in the order of first appearance. Characters are whole code points, so a character outside
// the Basic Multilingual Plane is never split into halves; control characters have no glyph
// and are left out.
class CharacterSet {
public:
    CharacterSet();

    void Append(std::string_view utf8Text);
    // The characters as one line, without separators.
    const std::string& Utf8() const { return characters_; }

private:
    void Add(char32_t codePoint);

    std::string characters_;
    std::unordered_set<char32_t> present_;
};
