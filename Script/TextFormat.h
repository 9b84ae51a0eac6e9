#pragma once

#include <string>
#include <string_view>
#include <vector>

// Fills the numbered placeholders of a localised format: "{0}" takes the first value, "{1}" the
// second, and so on. A placeholder without a value is left as it stands.
class TextFormat {
public:
    static std::string Format(std::string_view format, const std::vector<std::string>& values);
};
