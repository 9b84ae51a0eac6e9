/*
 * Resolves and checks the backslash escapes of a table text, and turns the text into a quoted C++
 * literal. Resolve walks the text and hands each backslash to EscapeAt, which picks the reader for
 * that kind of escape and returns its span with its bytes or a problem. ProblemIn goes on to check
 * the resolved bytes as a whole, while Quote uses only the spans and keeps each escape as spelled.
 * Quote and Value report no problem themselves, so ProblemIn has to be run on a text first.
 */
#include "TranslationImporter/SourceStringLiteral.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "Engine/Core/Utf8.h"

namespace {

// One backslash sequence as the compiler reads it: its length and the bytes it stands for, or
// why the compiler would refuse it.
struct Escape {
    std::size_t length = 0;
    std::string value;
    std::optional<std::string> problem;
};

// Gives '\0' for a character that starts no simple escape. This is unambiguous, as the sequence \0
// is an octal escape and is read by NumericEscape.
char SimpleEscapeValue(char c) {
    switch (c) {
        case 'a':
            return '\a';
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        case 'v':
            return '\v';
        case '\'':
        case '"':
        case '?':
        case '\\':
            return c;
        default:
            return '\0';
    }
}

// Starting from the base makes a character that is no digit fail the last test, as does a digit
// too large for the base: '9' in base 8 gives 9, so -1.
int DigitValue(char c, int base) {
    int value = base;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    }
    return value < base ? value : -1;
}

// The digits of base `base` at `from`, at most `most` of them: their count and value. The value
// stops growing past 0x110000, which is out of every range checked.
std::pair<std::size_t, unsigned long> Digits(std::string_view text, std::size_t from, int base,
                                             std::size_t most) {
    std::size_t count = 0;
    unsigned long value = 0;
    for (; count < most && from + count < text.size(); ++count) {
        const int digit = DigitValue(text[from + count], base);
        if (digit < 0) {
            break;
        }
        value =
            std::min(value * static_cast<unsigned long>(base) + static_cast<unsigned long>(digit),
                     0x110000UL);
    }
    return {count, value};
}

Escape Problem(std::size_t length, std::string problem) { return {length, "", std::move(problem)}; }

Escape NumericEscape(std::string_view text, std::size_t at, int base, std::size_t most) {
    // Hexadecimal digits start after the x, octal ones right after the backslash. \x41 has two
    // digits from at + 2, \101 three from at + 1; both have length 4 and give the byte 65.
    const std::size_t first = base == 16 ? at + 2 : at + 1;
    const auto [count, value] = Digits(text, first, base, most);
    const std::size_t length = first + count - at;
    const std::string sequence(text.substr(at, length));
    if (count == 0) {
        return Problem(length, "the backslash sequence " + sequence + " has no hexadecimal digit");
    }
    if (value > 0xFF) {
        return Problem(length, "the backslash sequence " + sequence + " is out of a byte's range");
    }
    return {length, std::string(1, static_cast<char>(value)), std::nullopt};
}

Escape UniversalName(std::string_view text, std::size_t at, std::size_t digits) {
    const auto [count, value] = Digits(text, at + 2, 16, digits);
    const std::size_t length = 2 + count;
    const std::string sequence(text.substr(at, length));
    if (count < digits) {
        return Problem(length, "the universal character name " + sequence + " needs " +
                                   std::to_string(digits) + " hexadecimal digits");
    }
    if ((value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
        return Problem(length, "the universal character name " + sequence + " names no character");
    }
    std::string utf8;
    zk::Utf8::Append(utf8, static_cast<char32_t>(value));
    return {length, utf8, std::nullopt};
}

// The sequence starting with the backslash at `at`.
Escape EscapeAt(std::string_view text, std::size_t at) {
    if (at + 1 == text.size()) {
        return Problem(1, "a backslash ends the text; write \\\\ for a backslash");
    }
    const char kind = text[at + 1];
    if (const char value = SimpleEscapeValue(kind); value != '\0') {
        return {2, std::string(1, value), std::nullopt};
    }
    if (kind == 'x') {
        // A hexadecimal escape takes every digit that follows, so the text's size stands for no
        // limit: \x41BC is one escape, refused as above 0xFF, not the letter A followed by BC.
        return NumericEscape(text, at, 16, text.size());
    }
    if (DigitValue(kind, 8) >= 0) {
        return NumericEscape(text, at, 8, 3);
    }
    if (kind == 'u' || kind == 'U') {
        return UniversalName(text, at, kind == 'u' ? 4 : 8);
    }
    return Problem(2, "the backslash sequence \\" + std::string(1, kind) +
                          " is no C++ escape; write \\\\ for a backslash");
}

bool IsBidirectionalControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

std::optional<std::string> ProblemInValue(std::string_view value) {
    // The built table holds C strings: a NUL would end the text there, and two keys differing
    // only after it would become one key twice, which the table refuses when the game starts.
    if (value.find('\0') != std::string_view::npos) {
        return std::string("the text holds a NUL byte");
    }
    // Checked on the resolved bytes, as escapes can complete or break a character: \xC3\xA9
    // together make one, \xC3 alone does not.
    if (!zk::Utf8::IsValid(value)) {
        return std::string("the text's escapes make malformed UTF-8");
    }
    for (std::size_t at = 0; at < value.size();) {
        const std::size_t start = at;
        if (const auto c = zk::Utf8::Next(value, at); c && IsBidirectionalControl(*c)) {
            std::array<char, 16> name{};
            std::snprintf(name.data(), name.size(), "U+%04X", static_cast<unsigned>(*c));
            return "the text holds the bidirectional control character " +
                   std::string(name.data()) + " at byte " + std::to_string(start + 1);
        }
    }
    return std::nullopt;
}

// The cast matters where char is signed: the bytes of a non-ASCII character would be negative
// there, count as below 0x20 and be escaped one by one.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// Octal escapes end after three digits, so a digit that follows cannot join them.
std::string EscapedControl(char c) {
    if (c == '\t') {
        return "\\t";
    }
    std::array<char, 5> octal{};
    std::snprintf(octal.data(), octal.size(), "\\%03o", static_cast<unsigned char>(c));
    return octal.data();
}

struct Resolved {
    std::string value;
    std::optional<std::string> problem;
};

// The text's bytes with its escapes resolved, up to the first escape the compiler would refuse.
Resolved Resolve(std::string_view tableText) {
    Resolved resolved;
    for (std::size_t i = 0; i < tableText.size();) {
        if (tableText[i] != '\\') {
            // Going byte by byte works for UTF-8, because no byte of a multi-byte character equals
            // the backslash.
            resolved.value += tableText[i++];
            continue;
        }
        Escape escape = EscapeAt(tableText, i);
        if (escape.problem) {
            resolved.problem = std::move(escape.problem);
            return resolved;
        }
        resolved.value += escape.value;
        i += escape.length;
    }
    return resolved;
}

}  // namespace

std::optional<std::string> SourceStringLiteral::ProblemIn(std::string_view tableText) {
    const Resolved resolved = Resolve(tableText);
    // The value is examined only when every escape was resolved; after a refused one it is
    // incomplete.
    return resolved.problem ? resolved.problem : ProblemInValue(resolved.value);
}

std::string SourceStringLiteral::Quote(std::string_view tableText) {
    std::string literal = "\"";
    for (std::size_t i = 0; i < tableText.size(); ++i) {
        const char c = tableText[i];
        if (c == '\\') {
            // The sequence is copied whole, so the quote in \" is not escaped a second time. The
            // loop's own ++i makes the last step: for \n the length is 2, and i moves by 1 here
            // and by 1 there.
            const std::size_t length = EscapeAt(tableText, i).length;
            literal += tableText.substr(i, length);
            i += length - 1;
        } else if (c == '"') {
            literal += "\\\"";
        } else if (IsControl(c)) {
            literal += EscapedControl(c);
        } else {
            literal += c;
        }
    }
    return literal + "\"";
}

std::string SourceStringLiteral::Value(std::string_view tableText) {
    return Resolve(tableText).value;
}
