/*
 * Passes the fields of a distance-field text to a visitor, which may change the values it is
 * handed. Font, preset and material values go through local copies, compared or written back
 * afterwards. Their order matters: the font replaces the whole material, the preset overlays it,
 * and single colours and the outline width come last.
 */
#include "Engine/Render/TextMeshPro.h"

#include "Engine/Core/ComponentRegistry.h"

namespace zk {

ZK_REGISTER_COMPONENT(TextMeshPro);

namespace {

void MaterialColor(FieldVisitor& v, std::string_view field, FontMaterial& m,
                   std::string_view property) {
    Color value = m.GetColor(property);
    v.Field(field, value);
    m.SetColor(property, value);
}

}  // namespace

// In the body: font_ is declared after fontMaterial, so it is not yet built in the init list.
TextMeshPro::TextMeshPro() { fontMaterial = FontMaterial::ForFont(font_); }

void TextMeshPro::setFont(const FontAsset& asset) {
    font_ = asset.name;
    fontMaterial = asset.material;
}

void TextMeshPro::VisitFields(FieldVisitor& v) {
    std::string font = font_;
    v.Field("font", font);
    // Only on a change, since setFont would otherwise discard the material's current properties at
    // each visit.
    if (font != font_) setFont({font, FontMaterial::ForFont(font)});
    std::string preset = materialPreset_;
    v.Field("materialPreset", preset);
    if (preset != materialPreset_) {
        // Remembered even when loading fails, so the same preset is not tried again at the next
        // visit.
        materialPreset_ = preset;
        if (auto loaded = FontMaterial::Load(preset)) fontMaterial.CopyPropertiesFrom(*loaded);
    }
    MaterialColor(v, "faceColor", fontMaterial, FontMaterial::kFaceColor);
    MaterialColor(v, "outlineColor", fontMaterial, FontMaterial::kOutlineColor);
    float outline = fontMaterial.GetFloat(FontMaterial::kOutlineWidth);
    v.Field("outlineWidth", outline);
    fontMaterial.SetFloat(FontMaterial::kOutlineWidth, outline);
    v.Field("enableAutoSizing", enableAutoSizing);
    v.Field("fontSize", fontSize);
    v.Field("fontSizeMin", fontSizeMin);
    v.Field("fontSizeMax", fontSizeMax);
    v.Field("text", text);
    v.Field("color", color);
    v.Field("alignment", alignment);
    v.Field("rectSize", rectSize);
    v.Field("sortingLayerName", sortingLayerName);
    v.Field("sortingOrder", sortingOrder);
}

}  // namespace zk
