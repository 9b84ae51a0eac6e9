#pragma once

#include <optional>
#include <string>
#include <string_view>

// Table texts as C++ string literals. A table text may hold the escapes \n, \t, \\ and \" (a
// translator writes "IN\nCARICAMENTO" for a two-line text); everything else in it is taken
// literally, so no key or text can end a literal early or change what the source does.
class SourceStringLiteral {
public:
    // What is wrong with the text as a table text: a NUL byte, or a backslash starting anything
    // but one of the four escapes. Nothing when it is fine.
    static std::optional<std::string> ProblemIn(std::string_view tableText);
    // The literal, quotes included: escapes kept, lone double quotes and control characters
    // escaped. The text must be free of problems.
    static std::string Quote(std::string_view tableText);
    // The text the literal stands for, escapes resolved.
    static std::string Value(std::string_view tableText);
};
