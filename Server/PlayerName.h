#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zk::server {

// A player's name as boards show it: 1 to 24 characters once the white space at both ends is
// trimmed, valid UTF-8, and no control or format characters, which could hide text, reorder
// the rows around it (bidirectional controls) or break a line.
class PlayerName {
public:
    static constexpr std::size_t kMaxCharacters = 24;

    // The trimmed name, or the reason it is refused.
    struct Checked {
        std::optional<std::string> name;
        std::string reason;
    };
    static Checked Check(std::string_view raw);

private:
    static bool IsControlOrFormat(char32_t c);
};

}  // namespace zk::server
