#pragma once

#include <string_view>

// Names of the scenes the battle hands over to.
class SceneNames {
public:
    static constexpr std::string_view Level = "Level";
    static constexpr std::string_view Loading = "Loading";
};
