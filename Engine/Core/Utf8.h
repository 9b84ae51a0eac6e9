#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zk {

// UTF-8 as texts, files and stored values are written in. Well-formed means the shortest
// encoding of a Unicode scalar value: overlong forms, surrogates and values beyond U+10FFFF are
// malformed, as are sequences cut short.
class Utf8 {
public:
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    static constexpr char32_t kReplacement = 0xFFFD;

    // The text after a byte-order mark at its start, which some editors write and which is no
    // part of the first line.
    static std::string_view WithoutByteOrderMark(std::string_view text);
    // The code point starting at `position`, which moves past it. A malformed sequence gives
    // nothing and moves past its first byte only, so a reader can never run past the end.
    static std::optional<char32_t> Next(std::string_view text, std::size_t& position);
    // Every sequence of the text is well formed.
    static bool IsValid(std::string_view text);
    // The code points of the text; each byte that starts no well-formed sequence becomes U+FFFD.
    static std::u32string Decode(std::string_view text);
    static void Append(std::string& out, char32_t codePoint);
    // Without the Unicode white space (ideographic space included) at either end.
    static std::string_view TrimWhiteSpace(std::string_view text);
};

}  // namespace zk
