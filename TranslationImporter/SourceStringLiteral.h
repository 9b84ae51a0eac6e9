#pragma once

#include <optional>
#include <string>
#include <string_view>

// Table texts as C++ string literals. A table text may hold any escape sequence a C++ string
// literal allows (a translator writes "IN\nCARICAMENTO" for a two-line text, "\u00A0" for a
// no-break space); everything else in it is taken literally, so no key or text can end a literal
// early or change what the source does.
class SourceStringLiteral {
public:
    // What is wrong with the text as a table text: a backslash sequence the compiler would refuse
    // or warn about (a backslash at the end, an unknown escape, an escape out of range, a universal
    // character name that names no character), or a text that would not build as a sound game
    // text (a NUL, which ends a C string early; malformed UTF-8; a bidirectional control
    // character, which would make the source read otherwise than it compiles). Nothing when fine.
    static std::optional<std::string> ProblemIn(std::string_view tableText);
    // The literal, quotes included: escapes kept, lone double quotes and control characters
    // escaped. The text must be free of problems.
    static std::string Quote(std::string_view tableText);
    // The bytes the literal stands for, escapes resolved (universal character names as UTF-8).
    static std::string Value(std::string_view tableText);
};
