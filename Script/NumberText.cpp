/*
 * Turns text into an int or a float, or into nullopt unless the whole text is one number. Both
 * public methods go through ParseWhole, which trims the text, drops a leading plus and then
 * requires the parser to use up every remaining character.
 */
#include "Script/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <type_traits>

#include "Engine/Core/FloatChars.h"

namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t";
    const std::size_t first = text.find_first_not_of(kSpace);
    // Blank text has to leave here, as substr would throw with npos as its start.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// from_chars takes a '-' but no '+'; a '+' must be followed by the number itself.
std::string_view WithoutPlus(std::string_view text) {
    // "+5" becomes "5", while "+-5" keeps its plus and is refused; stripped, it would read as -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+')
        return text.substr(1);
    return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = WithoutPlus(Trimmed(text));
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = [&] {
        if constexpr (std::is_floating_point_v<T>) {
            return zk::FromChars(text.data(), end, value);
        } else {
            return std::from_chars(text.data(), end, value);
        }
    }();
    // "12a" parses as 12 but stops at the 'a', so the end check refuses it; an int too large for
    // its type comes back as an error.
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> NumberText::ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<float> NumberText::ParseFloat(std::string_view text) {
    const auto value = ParseWhole<float>(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}
