#pragma once

#include <string>
#include <string_view>

// Upper-casing that is the same on every machine, whatever its locale: the simple one-to-one
// Unicode mappings, so "ß" stays "ß" and "ı" becomes "I". Keys of text tables compare through it.
class InvariantCase {
public:
    static char32_t Upper(char32_t codePoint);
    // Malformed UTF-8 bytes are kept as they are, so any text has an upper-case form.
    static std::string Upper(std::string_view text);
};
