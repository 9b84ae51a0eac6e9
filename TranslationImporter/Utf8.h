#pragma once

#include <optional>
#include <string>
#include <string_view>

// UTF-8 as the translation tables and texts are written in.
class Utf8 {
public:
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

    // The text after a byte-order mark at its start, which some editors write and which is no
    // part of the first line.
    static std::string_view WithoutByteOrderMark(std::string_view text);
    // The code point starting at `position`, which moves past it. A malformed sequence (overlong,
    // surrogate, beyond U+10FFFF, cut short) gives nothing and moves past its first byte only.
    static std::optional<char32_t> Next(std::string_view text, std::size_t& position);
    // Every sequence of the text is well formed.
    static bool IsValid(std::string_view text);
    static void Append(std::string& out, char32_t codePoint);
    // Without the Unicode white space (ideographic space included) at either end.
    static std::string_view TrimWhiteSpace(std::string_view text);
};
