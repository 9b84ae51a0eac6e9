#include "TranslationImporter/InvariantCase.h"

#include <algorithm>
#include <array>

#include "Engine/Core/Utf8.h"

namespace {

// A run of letters where upper and lower case alternate, the upper one first on `upperParity`.
struct AlternatingRun {
    char32_t first;
    char32_t last;
    char32_t upperParity;
};

// A run of lower-case letters whose upper cases sit at a fixed distance below them.
struct ShiftedRun {
    char32_t first;
    char32_t last;
    char32_t shift;
};

struct SingleMapping {
    char32_t lower;
    char32_t upper;
};

// The cased letters of the Latin, Greek, Cyrillic and Armenian alphabets in their main blocks,
// and the full-width Latin letters of East Asian texts. Letters elsewhere compare exactly.
constexpr std::array<ShiftedRun, 11> kShifted{{
    {U'a', U'z', 0x20},
    {0x00E0, 0x00F6, 0x20},
    {0x00F8, 0x00FE, 0x20},
    {0x03AD, 0x03AF, 0x25},
    {0x03B1, 0x03C1, 0x20},
    {0x03C3, 0x03CB, 0x20},
    {0x03CD, 0x03CE, 0x3F},
    {0x0430, 0x044F, 0x20},
    {0x0450, 0x045F, 0x50},
    {0x0561, 0x0586, 0x30},
    {0xFF41, 0xFF5A, 0x20},
}};

constexpr std::array<AlternatingRun, 18> kAlternating{{
    {0x0100, 0x012F, 0},
    {0x0132, 0x0137, 0},
    {0x0139, 0x0148, 1},
    {0x014A, 0x0177, 0},
    {0x0179, 0x017E, 1},
    {0x01CD, 0x01DC, 1},
    {0x01DE, 0x01EF, 0},
    {0x01F4, 0x01F5, 0},
    {0x01F8, 0x021F, 0},
    {0x0222, 0x0233, 0},
    {0x0246, 0x024F, 0},
    {0x03D8, 0x03EF, 0},
    {0x0460, 0x0481, 0},
    {0x048A, 0x04BF, 0},
    {0x04C1, 0x04CE, 1},
    {0x04D0, 0x052F, 0},
    {0x1E00, 0x1E95, 0},
    {0x1EA0, 0x1EFF, 0},
}};

constexpr std::array<SingleMapping, 15> kSingles{{
    {0x00B5, 0x039C},
    {0x00FF, 0x0178},
    {0x0131, U'I'},
    {0x017F, U'S'},
    {0x01C5, 0x01C4},
    {0x01C6, 0x01C4},
    {0x01C8, 0x01C7},
    {0x01C9, 0x01C7},
    {0x01CB, 0x01CA},
    {0x01CC, 0x01CA},
    {0x01F2, 0x01F1},
    {0x01F3, 0x01F1},
    {0x03AC, 0x0386},
    {0x03C2, 0x03A3},
    {0x03CC, 0x038C},
}};

}  // namespace

char32_t InvariantCase::Upper(char32_t c) {
    for (const ShiftedRun& run : kShifted) {
        if (c >= run.first && c <= run.last) {
            return c - run.shift;
        }
    }
    for (const AlternatingRun& run : kAlternating) {
        if (c >= run.first && c <= run.last && (c & 1u) != run.upperParity) {
            return c - 1;
        }
    }
    const auto single =
        std::find_if(kSingles.begin(), kSingles.end(),
                     [&](const SingleMapping& mapping) { return mapping.lower == c; });
    return single != kSingles.end() ? single->upper : c;
}

std::string InvariantCase::Upper(std::string_view text) {
    std::string upper;
    upper.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t start = position;
        const auto codePoint = zk::Utf8::Next(text, position);
        if (codePoint) {
            zk::Utf8::Append(upper, Upper(*codePoint));
        } else {
            upper.push_back(text[start]);
        }
    }
    return upper;
}
