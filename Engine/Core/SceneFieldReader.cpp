/*
 * Fills component fields from one JSON entry. Each Field overload looks up its key, checks the
 * JSON type and overwrites the value; a missing key leaves the value the component already had.
 * Lookups record the keys they find in used_, so CheckAllUsed makes sense only after all fields
 * have been visited. ReadVec3 and ReadColor throw without a field name, and the overloads that
 * call them add it.
 */
#include "Engine/Core/SceneFieldReader.h"

#include <stdexcept>

namespace zk {

namespace {

std::runtime_error FieldError(std::string_view name, const std::string& what) {
    return std::runtime_error("field \"" + std::string(name) + "\": " + what);
}

int HexByte(const std::string& text, std::size_t at) {
    return std::stoi(text.substr(at, 2), nullptr, 16);
}

}  // namespace

// Keeps only a reference to the entry, which must outlive the reader.
SceneFieldReader::SceneFieldReader(const nlohmann::json& fields, Resolver resolve)
    : fields_(fields), resolve_(std::move(resolve)) {
    // These two keys belong to the entry itself rather than to a visited field, so they count as
    // used from the start.
    used_.insert("type");
    used_.insert("enabled");
}

const nlohmann::json* SceneFieldReader::Find(std::string_view name) {
    const auto it = fields_.find(name);
    if (it == fields_.end()) return nullptr;
    // Marked as soon as the key is found, even if its value is then refused.
    used_.insert(std::string(name));
    return &*it;
}

void SceneFieldReader::Field(std::string_view name, bool& value) {
    if (const auto* j = Find(name)) {
        if (!j->is_boolean()) throw FieldError(name, "expected true or false");
        value = j->get<bool>();
    }
}

void SceneFieldReader::Field(std::string_view name, int& value) {
    if (const auto* j = Find(name)) {
        // A number written as 3.0 is a floating-point value to the JSON library and is refused,
        // while the float overload also takes whole numbers.
        if (!j->is_number_integer()) throw FieldError(name, "expected a whole number");
        const auto wide = j->get<long long>();
        if (wide < INT32_MIN || wide > INT32_MAX) throw FieldError(name, "number out of range");
        value = static_cast<int>(wide);
    }
}

void SceneFieldReader::Field(std::string_view name, float& value) {
    if (const auto* j = Find(name)) {
        if (!j->is_number()) throw FieldError(name, "expected a number");
        value = j->get<float>();
    }
}

void SceneFieldReader::Field(std::string_view name, std::string& value) {
    if (const auto* j = Find(name)) {
        if (!j->is_string()) throw FieldError(name, "expected a text");
        value = j->get<std::string>();
    }
}

void SceneFieldReader::Field(std::string_view name, Vec3& value) {
    if (const auto* j = Find(name)) {
        try {
            value = ReadVec3(*j);
        } catch (const std::exception& e) {
            // Covers both the reader's own complaints and errors of the JSON library, so either
            // one names the field.
            throw FieldError(name, e.what());
        }
    }
}

void SceneFieldReader::Field(std::string_view name, Color& value) {
    if (const auto* j = Find(name)) {
        try {
            value = ReadColor(*j);
        } catch (const std::exception& e) {
            throw FieldError(name, e.what());
        }
    }
}

void SceneFieldReader::Field(std::string_view name, ObjectRef& value) {
    if (const auto* j = Find(name)) {
        try {
            value = resolve_(*j);
        } catch (const std::exception& e) {
            throw FieldError(name, e.what());
        }
    }
}

void SceneFieldReader::Field(std::string_view name, TextAsset& value) {
    // Starts from the current name, so a missing key rebuilds the asset under the same name.
    std::string text = value.name();
    Field(name, text);
    value = TextAsset(std::move(text));
}

void SceneFieldReader::Field(std::string_view name, std::vector<float>& value) {
    if (const auto* j = Find(name)) {
        if (!j->is_array()) throw FieldError(name, "expected a list of numbers");
        // The list in the file replaces the default items rather than adding to them. It is
        // cleared only after the type check, but a bad item further on leaves the items read
        // before it.
        value.clear();
        for (const auto& item : *j) {
            if (!item.is_number()) throw FieldError(name, "expected a list of numbers");
            value.push_back(item.get<float>());
        }
    }
}

void SceneFieldReader::Field(std::string_view name, std::vector<std::string>& value) {
    if (const auto* j = Find(name)) {
        if (!j->is_array()) throw FieldError(name, "expected a list of texts");
        value.clear();
        for (const auto& item : *j) {
            if (!item.is_string()) throw FieldError(name, "expected a list of texts");
            value.push_back(item.get<std::string>());
        }
    }
}

void SceneFieldReader::Field(std::string_view name, std::vector<ObjectRef>& value) {
    if (const auto* j = Find(name)) {
        if (!j->is_array()) throw FieldError(name, "expected a list of object links");
        value.clear();
        // One try around the whole loop: the first link that fails to resolve ends the list, and
        // the error names the field but not the position.
        try {
            for (const auto& item : *j) value.push_back(resolve_(item));
        } catch (const std::exception& e) {
            throw FieldError(name, e.what());
        }
    }
}

void SceneFieldReader::CheckAllUsed() const {
    // Keys are visited in sorted order, so with several unknown ones the alphabetically first is
    // reported.
    for (const auto& [key, unused] : fields_.items()) {
        if (!used_.contains(key)) throw std::runtime_error("unknown field \"" + key + "\"");
    }
}

Vec3 SceneFieldReader::ReadVec3(const nlohmann::json& value) {
    if (!value.is_array() || value.size() < 2 || value.size() > 3) {
        throw std::runtime_error("expected [x, y] or [x, y, z]");
    }
    for (const auto& item : value) {
        if (!item.is_number()) throw std::runtime_error("expected [x, y] or [x, y, z]");
    }
    // Two numbers are enough for a flat position: [3, 4] gives z = 0.
    return {value[0].get<float>(), value[1].get<float>(),
            value.size() == 3 ? value[2].get<float>() : 0.0f};
}

Color SceneFieldReader::ReadColor(const nlohmann::json& value) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // The search starts after the '#'. For a text too short to hold anything there it finds
        // nothing, and the length check below refuses that text.
        const bool hexDigits =
            text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        // Must precede the look at text[0] and the channel reads, which count on seven or nine
        // characters.
        if (text.size() != 7 && text.size() != 9)
            throw std::runtime_error("expected \"#RRGGBB\" or \"#RRGGBBAA\"");
        if (text[0] != '#' || !hexDigits)
            throw std::runtime_error("expected \"#RRGGBB\" or \"#RRGGBBAA\"");
        // Takes two hex digits from 0-255 to 0-1: "#FF8000" gives 1, about 0.502 and 0, with alpha
        // 1 because no fourth pair follows.
        auto channel = [&](std::size_t at) { return HexByte(text, at) / 255.0f; };
        return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
    }
    if (!value.is_array() || value.size() < 3 || value.size() > 4) {
        throw std::runtime_error("expected [r, g, b, a] or \"#RRGGBB\"");
    }
    for (const auto& item : value) {
        if (!item.is_number()) throw std::runtime_error("expected [r, g, b, a] or \"#RRGGBB\"");
    }
    // List entries are taken as they stand, without the division by 255, so full red is [1, 0, 0];
    // a missing alpha means opaque.
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
            value.size() == 4 ? value[3].get<float>() : 1.0f};
}

}  // namespace zk
