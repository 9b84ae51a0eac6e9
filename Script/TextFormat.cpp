/*
 * Copies the format from left to right, replacing numbered placeholders that have a value and
 * keeping all other text.
 */
#include "Script/TextFormat.h"

#include <charconv>

// One pass over the format, so a value that itself holds a placeholder is shown as it is.
std::string TextFormat::Format(std::string_view format, const std::vector<std::string>& values) {
    std::string text;
    std::size_t from = 0;
    for (std::size_t open = format.find('{'); open != std::string_view::npos;
         open = format.find('{', from)) {
        const std::size_t close = format.find('}', open);
        // An unclosed brace ends the search, and the final append copies the rest unchanged.
        if (close == std::string_view::npos) break;
        std::size_t index = 0;
        const char* first = format.data() + open + 1;
        const char* last = format.data() + close;
        const auto [end, error] = std::from_chars(first, last, index);
        // The number must fill the braces: "{}", "{1x}" and "{-1}" stay as written, as does "{2}"
        // when there are two values.
        const bool filled = error == std::errc{} && end == last && index < values.size();
        text.append(format, from, open - from);
        if (filled) {
            text += values[index];
        } else {
            text.append(format, open, close + 1 - open);
        }
        from = close + 1;
    }
    text.append(format, from);
    return text;
}
