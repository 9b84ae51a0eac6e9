#pragma once

#include <string_view>

// Names of the scenes the game opens by name.
class SceneNames {
public:
    // "Scene" followed by level 0.
    static constexpr std::string_view Home = "Scene0";
    static constexpr std::string_view Level = "Level";
    static constexpr std::string_view Loading = "Loading";
};
