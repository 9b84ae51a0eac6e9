/*
 * Converts stored values to and from text and compares them, with the variant's index doubling as
 * the StoreType number. Formatting goes by the alternative a value holds, while parsing goes by
 * the type the caller names and gives nothing for text that is not wholly a number of that type.
 */
#include "Engine/Store/StoreValue.h"

#include <array>
#include <charconv>
#include <cstring>
#include <type_traits>

#include "Engine/Core/FloatChars.h"

namespace zk {

namespace {

// Kept in StoreType's order: StoreTypeName indexes it by the enum and ParseStoreType casts the
// index back.
constexpr std::array<std::string_view, 3> kTypeNames{"int", "float", "text"};

template <typename Number>
std::optional<StoreValue> ParseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [ptr, error] = [&] {
        if constexpr (std::is_floating_point_v<Number>) {
            return FromChars(text.data(), end, number);
        } else {
            return std::from_chars(text.data(), end, number);
        }
    }();
    // Parsing an int stops without an error at the first character that does not fit, so "12x"
    // gives 12 with ptr at the x; comparing ptr with the end rejects it.
    if (text.empty() || error != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return StoreValue(number);
}

template <typename Number>
std::string FormatNumber(Number number) {
    // The longest int, "-2147483648", takes 11 characters. No terminator is written, so the string
    // is cut at result.ptr.
    std::array<char, 32> buffer{};
    const auto result = [&] {
        if constexpr (std::is_floating_point_v<Number>) {
            return ToChars(buffer.data(), buffer.data() + buffer.size(), number);
        } else {
            return std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
        }
    }();
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

StoreType TypeOf(const StoreValue& value) { return static_cast<StoreType>(value.index()); }

std::string_view StoreTypeName(StoreType type) { return kTypeNames.at(static_cast<int>(type)); }

std::optional<StoreType> ParseStoreType(std::string_view name) {
    for (std::size_t i = 0; i < kTypeNames.size(); ++i) {
        if (kTypeNames[i] == name) {
            return static_cast<StoreType>(i);
        }
    }
    return std::nullopt;
}

std::string FormatStoreValue(const StoreValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        return FormatNumber(*number);
    }
    if (const auto* number = std::get_if<float>(&value)) {
        return FormatNumber(*number);
    }
    return std::get<std::string>(value);
}

std::optional<StoreValue> ParseStoreValue(StoreType type, std::string_view text) {
    switch (type) {
        case StoreType::Int:
            return ParseNumber<std::int32_t>(text);
        case StoreType::Float:
            return ParseNumber<float>(text);
        case StoreType::Text:
            return StoreValue(std::string(text));
    }
    return std::nullopt;
}

bool SameStoreValue(const StoreValue& a, const StoreValue& b) {
    const auto* x = std::get_if<float>(&a);
    const auto* y = std::get_if<float>(&b);
    // Two floats must be settled here because the == below compares them by value. A float beside
    // another type falls through and differs by its index.
    if (x != nullptr && y != nullptr) {
        return std::memcmp(x, y, sizeof(float)) == 0;
    }
    return a == b;
}

}  // namespace zk
