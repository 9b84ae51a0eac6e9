#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zk {

// The game's view of the current run's store (Store::Active). Every call throws
// std::logic_error when the run has no store or no run is going on.
class Prefs {
public:
    static std::int32_t GetInt(std::string_view key);
    static void SetInt(std::string_view key, std::int32_t value);
    static float GetFloat(std::string_view key);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
};

}  // namespace zk
