#pragma once

#include <stdlib.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

// Sets the locale variables the device language is read from, in the order LC_ALL,
// LC_MESSAGES, LANG (nullopt unsets one), and puts them back afterwards.
class ScopedLocale {
public:
    using Value = std::optional<std::string>;

    ScopedLocale(Value lcAll, Value lcMessages, Value lang) {
        const std::array<Value, 3> values{std::move(lcAll), std::move(lcMessages), std::move(lang)};
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            const char* old = std::getenv(kNames[i]);
            saved_[i] = old != nullptr ? Value(old) : std::nullopt;
            Put(kNames[i], values[i]);
        }
    }
    // Only LANG set, as on most desktops.
    explicit ScopedLocale(std::string lang) : ScopedLocale(std::nullopt, std::nullopt, lang) {}
    ~ScopedLocale() {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            Put(kNames[i], saved_[i]);
        }
    }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    static constexpr std::array<const char*, 3> kNames{"LC_ALL", "LC_MESSAGES", "LANG"};

    static void Put(const char* name, const Value& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }

    std::array<Value, 3> saved_;
};
