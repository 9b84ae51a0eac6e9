/*
 * Keeps a text's look in three maps, one each for colours, numbers and texture names. Materials
 * come either from a JSON preset, parsed section by section, or from a font's name with default
 * values. Getters and setters go through two shared helpers, so an absent property reads as a
 * fallback and setting one twice keeps the later value.
 */
#include "Engine/Render/Text/FontMaterial.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Assets.h"
#include "Engine/Core/JsonText.h"
#include "Engine/Core/WarnOnce.h"

namespace zk {

namespace {

// The maps compare with std::less<>, so a string_view is looked up without building a string. The
// result is a copy, not a reference into the map.
template <class Map>
auto Lookup(const Map& map, std::string_view key, typename Map::mapped_type fallback) {
    const auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

template <class Map>
void Put(Map& map, std::string_view key, typename Map::mapped_type value) {
    map.insert_or_assign(std::string(key), std::move(value));
}

FontMaterial Parse(const std::string& name, const nlohmann::json& doc) {
    FontMaterial material(name);
    for (const auto& [key, value] : doc.value("colors", nlohmann::json::object()).items()) {
        const auto c = value.get<std::vector<float>>();
        if (c.size() != 4) throw std::runtime_error("colour \"" + key + "\" needs four numbers");
        material.SetColor(key, {c[0], c[1], c[2], c[3]});
    }
    for (const auto& [key, value] : doc.value("floats", nlohmann::json::object()).items()) {
        material.SetFloat(key, value.get<float>());
    }
    for (const auto& [key, value] : doc.value("textures", nlohmann::json::object()).items()) {
        material.SetTexture(key, value.get<std::string>());
    }
    return material;
}

}  // namespace

// One malformed entry, such as a colour with three numbers, throws out of Parse and discards the
// whole preset, including values already read.
std::optional<FontMaterial> FontMaterial::Load(std::string_view name) {
    const std::string path = "Materials/" + std::string(name) + ".json";
    try {
        return Parse(std::string(name), JsonText::Parse(Assets::ReadText(path)));
    } catch (const std::exception& e) {
        WarnOnce("material \"" + std::string(name) + "\" cannot be used: " + e.what());
        return std::nullopt;
    }
}

// The outline width of 0 reads the same as an absent one, but storing it makes HasProperty true
// and lets CopyPropertiesFrom carry it over.
FontMaterial FontMaterial::ForFont(const std::string& font) {
    FontMaterial material(font + " Material");
    material.setMainTexture(font);
    material.SetColor(kFaceColor, Color{});
    material.SetColor(kOutlineColor, Color{0.0f, 0.0f, 0.0f, 1.0f});
    material.SetFloat(kOutlineWidth, 0.0f);
    return material;
}

// The three kinds are separate maps, so true does not tell which getter will find the value.
bool FontMaterial::HasProperty(std::string_view property) const {
    return colors_.contains(property) || floats_.contains(property) || textures_.contains(property);
}

Color FontMaterial::GetColor(std::string_view property) const {
    return Lookup(colors_, property, Color{});
}

void FontMaterial::SetColor(std::string_view property, Color value) {
    Put(colors_, property, value);
}

float FontMaterial::GetFloat(std::string_view property) const {
    return Lookup(floats_, property, 0.0f);
}

void FontMaterial::SetFloat(std::string_view property, float value) {
    Put(floats_, property, value);
}

std::string FontMaterial::GetTexture(std::string_view property) const {
    return Lookup(textures_, property, std::string());
}

void FontMaterial::SetTexture(std::string_view property, std::string value) {
    Put(textures_, property, std::move(value));
}

// Values here are overwritten, defaults included: copying a font's own material onto one with
// outline width 0.2 sets it to 0.
void FontMaterial::CopyPropertiesFrom(const FontMaterial& other) {
    for (const auto& [key, value] : other.colors_) colors_.insert_or_assign(key, value);
    for (const auto& [key, value] : other.floats_) floats_.insert_or_assign(key, value);
    for (const auto& [key, value] : other.textures_) textures_.insert_or_assign(key, value);
}

}  // namespace zk
