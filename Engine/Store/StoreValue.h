#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zk {

enum class StoreType { Int, Float, Text };

// One stored value: the variant's alternatives are in StoreType's order.
using StoreValue = std::variant<std::int32_t, float, std::string>;

struct StoreEntry {
    std::string key;
    StoreValue value;
};

StoreType TypeOf(const StoreValue& value);

// "int", "float" or "text": the names used by --set and --dump-store.
std::string_view StoreTypeName(StoreType type);
std::optional<StoreType> ParseStoreType(std::string_view name);

// Floats are written in their shortest form that reads back to the same bits ("nan", "inf" and
// "-inf" included); texts are written as they are.
std::string FormatStoreValue(const StoreValue& value);
// Whole text only: no surrounding blanks, no leading '+', ints within 32 bits.
std::optional<StoreValue> ParseStoreValue(StoreType type, std::string_view text);

// Equal type and equal bits, so that -0.0 differs from 0.0 and a NaN equals itself.
bool SameStoreValue(const StoreValue& a, const StoreValue& b);

}  // namespace zk
