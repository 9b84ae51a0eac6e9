#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Color.h"

namespace zk {

// The look of a distance-field text as a bag of named properties, the way a shader's material
// keeps them: colours, numbers and textures by name. The drawing reads kFaceColor,
// kOutlineColor and kOutlineWidth (0 to 1, a fraction of the font size); kMainTex names the
// glyph atlas, which is the font's name. Unknown properties are kept and copied, never drawn.
class FontMaterial {
public:
    static constexpr std::string_view kMainTex = "_MainTex";
    static constexpr std::string_view kFaceColor = "_FaceColor";
    static constexpr std::string_view kOutlineColor = "_OutlineColor";
    static constexpr std::string_view kOutlineWidth = "_OutlineWidth";

    FontMaterial() = default;
    explicit FontMaterial(std::string name) : name_(std::move(name)) {}

    // A preset from Assets/Materials/<name>.json: {"colors": {"_FaceColor": [r, g, b, a]},
    // "floats": {"_OutlineWidth": 0.2}, "textures": {"_MainTex": "NotoSans-RegularSDF"}}.
    // Null (and a warning, once per name) when missing or malformed.
    static std::optional<FontMaterial> Load(std::string_view name);
    // A font's own material: named "<font> Material", the font as main texture, a white face
    // and a black outline of width 0.
    static FontMaterial ForFont(const std::string& font);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    bool HasProperty(std::string_view property) const;
    // Absent properties read as white, 0 and the empty name.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    std::string GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::string value);

    std::string mainTexture() const { return GetTexture(kMainTex); }
    void setMainTexture(std::string texture) { SetTexture(kMainTex, std::move(texture)); }

    // Takes over every property of `other` (its main texture included), keeping this
    // material's name; properties `other` lacks stay as they are.
    void CopyPropertiesFrom(const FontMaterial& other);

    bool operator==(const FontMaterial&) const = default;

private:
    std::string name_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::string, std::less<>> textures_;
};

}  // namespace zk
