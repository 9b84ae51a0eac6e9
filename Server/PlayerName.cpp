/*
 * Decides whether a player's name is acceptable and returns either the trimmed name or the reason
 * for refusal. The checks run in order: valid encoding, trimming, a walk over the code points that
 * also counts them, then the length limits.
 */
#include "Server/PlayerName.h"

#include <array>
#include <utility>

#include "Engine/Core/Utf8.h"

namespace zk::server {

namespace {

// Unicode's general categories Cc (controls) and Cf (format characters), with the line and
// paragraph separators, as ranges of code points.
constexpr std::array<std::pair<char32_t, char32_t>, 25> kRefused{{
    {0x0000, 0x001F},     {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},
    {0x061C, 0x061C},     {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
    {0x08E2, 0x08E2},     {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x2064},     {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
    {0x110BD, 0x110BD},   {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A},   {0xE0001, 0xE0001}, {0xE0020, 0xE007F}, {0xFFFE, 0xFFFF},
    {0x10FFFE, 0x10FFFF},
}};

}  // namespace

bool PlayerName::IsControlOrFormat(char32_t c) {
    // Both ends of a range are included, so a single code point is written as a pair of equal
    // values.
    for (const auto& [first, last] : kRefused) {
        if (c >= first && c <= last) return true;
    }
    return false;
}

PlayerName::Checked PlayerName::Check(std::string_view raw) {
    if (!Utf8::IsValid(raw)) return {std::nullopt, "the name is not valid UTF-8"};
    const std::string_view trimmed = Utf8::TrimWhiteSpace(raw);
    std::size_t characters = 0;
    // Next moves the position on, so the loop only counts. Code points are counted, not bytes: a
    // letter followed by a combining accent counts as two.
    for (std::size_t position = 0; position < trimmed.size(); ++characters) {
        const std::optional<char32_t> c = Utf8::Next(trimmed, position);
        if (!c || IsControlOrFormat(*c))
            return {std::nullopt, "the name holds a control or format character"};
    }
    // A name of nothing but white space ends up here, since trimming has emptied it.
    if (characters == 0) return {std::nullopt, "the name is empty"};
    if (characters > kMaxCharacters) return {std::nullopt, "the name is longer than 24 characters"};
    return {std::string(trimmed), {}};
}

}  // namespace zk::server
