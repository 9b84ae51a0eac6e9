#include "TranslationImporter/SourceStringLiteral.h"

#include <array>
#include <cstdio>

namespace {

bool IsPlainEscape(char c) { return c == 'n' || c == 't' || c == '\\' || c == '"'; }

char ValueOfEscape(char c) {
    switch (c) {
        case 'n':
            return '\n';
        case 't':
            return '\t';
        default:
            return c;
    }
}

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

}  // namespace

std::optional<std::string> SourceStringLiteral::ProblemIn(std::string_view tableText) {
    // The built table holds C strings: a NUL would end the text there, and two keys differing
    // only after it would become one key twice, which the table refuses when the game starts.
    if (tableText.find('\0') != std::string_view::npos) {
        return std::string("the text holds a NUL byte");
    }
    for (std::size_t i = 0; i < tableText.size(); ++i) {
        if (tableText[i] != '\\') {
            continue;
        }
        if (i + 1 == tableText.size()) {
            return std::string("a backslash ends the text; write \\\\ for a backslash");
        }
        if (!IsPlainEscape(tableText[i + 1])) {
            return "the backslash sequence \\" + std::string(1, tableText[i + 1]) +
                   " is none of \\n \\t \\\\ \\\"";
        }
        ++i;
    }
    return std::nullopt;
}

std::string SourceStringLiteral::Quote(std::string_view tableText) {
    std::string literal = "\"";
    for (std::size_t i = 0; i < tableText.size(); ++i) {
        const char c = tableText[i];
        if (c == '\\') {
            literal += tableText.substr(i++, 2);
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
    std::string value;
    for (std::size_t i = 0; i < tableText.size(); ++i) {
        const bool escape = tableText[i] == '\\' && i + 1 < tableText.size();
        value += escape ? ValueOfEscape(tableText[++i]) : tableText[i];
    }
    return value;
}
