/*
 * Decodes, checks, encodes and trims UTF-8, keeping no state between calls. Validation and
 * trimming both walk the text through one strict decoder, which takes the sequence length, payload
 * bits and lower bound from the lead byte. The caller holds the byte position, which must be below
 * the text's size at each decode.
 */
#include "TranslationImporter/Utf8.h"

#include <algorithm>
#include <array>

namespace {

struct SequenceShape {
    int continuationBytes;
    char32_t leadBits;
    // Lowest code point that needs this length. A smaller result is overlong: C0 80 decodes to 0,
    // below 0x80.
    char32_t smallest;
};

std::optional<SequenceShape> ShapeOf(unsigned char lead) {
    if (lead < 0x80) {
        return SequenceShape{0, lead, 0};
    }
    if ((lead & 0xE0) == 0xC0) {
        return SequenceShape{1, lead & 0x1Fu, 0x80};
    }
    if ((lead & 0xF0) == 0xE0) {
        return SequenceShape{2, lead & 0x0Fu, 0x800};
    }
    if ((lead & 0xF8) == 0xF0) {
        return SequenceShape{3, lead & 0x07u, 0x10000};
    }
    // 0x80 to 0xBF only continue a sequence, and 0xF8 to 0xFF never occur in UTF-8.
    return std::nullopt;
}

bool IsScalarValue(char32_t codePoint) {
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

constexpr std::array<char32_t, 9> kSpacesOutsideRuns{
    0x0020, 0x0085, 0x00A0, 0x1680, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000,
};

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x0009 && c <= 0x000D) || (c >= 0x2000 && c <= 0x200A) ||
           std::find(kSpacesOutsideRuns.begin(), kSpacesOutsideRuns.end(), c) !=
               kSpacesOutsideRuns.end();
}

}  // namespace

std::string_view Utf8::WithoutByteOrderMark(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    return text;
}

std::optional<char32_t> Utf8::Next(std::string_view text, std::size_t& position) {
    // Moving on before any check lets loops over malformed text still end.
    const std::size_t start = position++;
    const auto shape = ShapeOf(static_cast<unsigned char>(text[start]));
    // A three-byte lead at 4 in a text of size 6 gives 4 + 2 >= 6, so nothing past the end is
    // read.
    if (!shape || start + shape->continuationBytes >= text.size()) {
        return std::nullopt;
    }
    char32_t codePoint = shape->leadBits;
    for (int i = 1; i <= shape->continuationBytes; ++i) {
        const auto byte = static_cast<unsigned char>(text[start + i]);
        if ((byte & 0xC0) != 0x80) {
            return std::nullopt;
        }
        // E3 80 80 goes from 0x3 to 0xC0 to 0x3000.
        codePoint = (codePoint << 6) | (byte & 0x3Fu);
    }
    if (codePoint < shape->smallest || !IsScalarValue(codePoint)) {
        return std::nullopt;
    }
    position = start + 1 + shape->continuationBytes;
    return codePoint;
}

bool Utf8::IsValid(std::string_view text) {
    std::size_t position = 0;
    while (position < text.size()) {
        if (!Next(text, position)) {
            return false;
        }
    }
    return true;
}

// Expects a scalar value, as nothing is checked here. 0xE9 takes the second branch and becomes C3
// A9.
void Utf8::Append(std::string& out, char32_t codePoint) {
    const auto put = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

std::string_view Utf8::TrimWhiteSpace(std::string_view text) {
    // These starting values make empty or all-blank text end with begin >= end, hence an empty
    // view.
    std::size_t begin = text.size();
    std::size_t end = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t start = position;
        const auto codePoint = Next(text, position);
        // Malformed bytes count as content, so they are kept.
        if (!codePoint || !IsWhiteSpace(*codePoint)) {
            begin = std::min(begin, start);
            end = position;
        }
    }
    return begin < end ? text.substr(begin, end - begin) : std::string_view{};
}
