#pragma once

#include <optional>
#include <string_view>

// Numbers as the game's data files write them: digits with a point for decimals, whatever the
// machine's locale says. Spaces around the number and a leading '+' are accepted; any other
// character, or a value that does not fit, is not.
class NumberText {
public:
    static std::optional<int> ParseInt(std::string_view text);
    // Finite values only: an infinite or not-a-number position or speed would poison every
    // flight computed from it.
    static std::optional<float> ParseFloat(std::string_view text);
};
