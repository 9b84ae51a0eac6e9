/*
 * Switches the text component on its game object to the selected language on Awake. Font, size and
 * wording are changed in that order, each independently, so a missing font or size still lets the
 * text be translated. One path serves TextMesh and another TextMeshPro, and both end in Translate,
 * which keeps the source text in originalText as the lookup key. The size table drives both the
 * field visiting and the choice of size.
 */
#include "TranslationImporter/Localizer.h"

#include <array>
#include <string_view>
#include <utility>

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Text/FontLibrary.h"
#include "Engine/Render/TextMesh.h"
#include "Engine/Render/TextMeshPro.h"
#include "TranslationImporter/GameLanguage.h"

using zk::DeviceLanguage;

ZK_REGISTER_COMPONENT(Localizer);

namespace {

struct SizeField {
    DeviceLanguage language;
    std::string_view name;
    // A member pointer, so one constant table can read and write the sizes of whichever Localizer
    // is at hand.
    int Localizer::*size;
};

// The count must match the rows: a missing row would leave a null member pointer, which
// VisitFields would then follow.
constexpr std::array<SizeField, 12> kSizeFields{{
    {DeviceLanguage::English, "EnglishFontSize", &Localizer::EnglishFontSize},
    {DeviceLanguage::Spanish, "SpanishFontSize", &Localizer::SpanishFontSize},
    {DeviceLanguage::ChineseSimplified, "ChineseSimplFontSize", &Localizer::ChineseSimplFontSize},
    {DeviceLanguage::ChineseTraditional, "ChineseTradFontSize", &Localizer::ChineseTradFontSize},
    {DeviceLanguage::French, "FrenchFontSize", &Localizer::FrenchFontSize},
    {DeviceLanguage::Japanese, "JapaneseFontSize", &Localizer::JapaneseFontSize},
    {DeviceLanguage::German, "GermanFontSize", &Localizer::GermanFontSize},
    {DeviceLanguage::Dutch, "DutchFontSize", &Localizer::DutchFontSize},
    {DeviceLanguage::Portuguese, "PortugueseFontSize", &Localizer::PortugueseFontSize},
    {DeviceLanguage::Italian, "ItalianFontSize", &Localizer::ItalianFontSize},
    {DeviceLanguage::Korean, "KoreanFontSize", &Localizer::KoreanFontSize},
    {DeviceLanguage::Russian, "RussianFontSize", &Localizer::RussianFontSize},
}};

std::string FontResource(const std::string& fontName) { return "Fonts/" + fontName; }

}  // namespace

void Localizer::VisitFields(zk::FieldVisitor& visitor) {
    visitor.Field("IsNumeric", IsNumeric);
    visitor.Field("CopyFontMaterialProperties", CopyFontMaterialProperties);
    // The visitor works on a copy, so a changed name can be told from an unchanged one and the
    // style is loaded only on a change.
    std::string styleName = asianMaterialStyleName;
    visitor.Field("AsianMaterialStyle", styleName);
    if (styleName != asianMaterialStyleName) {
        asianMaterialStyleName = styleName;
        AsianMaterialStyle = zk::FontMaterial::Load(styleName);
    }
    visitor.Field("DebugLanguage", DebugLanguage);
    for (const SizeField& field : kSizeFields) {
        visitor.Field(field.name, this->*field.size);
    }
}

void Localizer::Awake() { LoadLocalizedText(); }

void Localizer::LoadLocalizedText() {
    // Font and size stay untouched here too, not just the wording.
    if (IsNumeric || GameLanguage::SelectedLanguage() == DeviceLanguage::Unknown) {
        return;
    }
    // With both components present, only the TextMesh is localized.
    if (auto* mesh = gameObject().GetComponent<zk::TextMesh>()) {
        LoadMeshText(*mesh);
    } else if (auto* distanceField = gameObject().GetComponent<zk::TextMeshPro>()) {
        LoadDistanceFieldText(*distanceField);
    }
}

// Returns -1 for "leave the size alone": a field of 0 or less gives -1, as does a language without
// a row, while 40 gives 40.
int Localizer::GetForcedFontSize() const {
    const DeviceLanguage language = GameLanguage::SelectedLanguage();
    for (const SizeField& field : kSizeFields) {
        if (field.language == language) {
            return this->*field.size > 0 ? this->*field.size : -1;
        }
    }
    return -1;
}

void Localizer::LoadMeshText(zk::TextMesh& text) {
    std::string fontName;
    auto* renderer = gameObject().GetComponent<zk::MeshRenderer>();
    // Font and material change together or not at all, since glyphs drawn with another font's
    // material would come out wrong.
    if (GameLanguage::TryGetFont(text.font, fontName) && renderer != nullptr &&
        !renderer->material.empty()) {
        if (const auto font = zk::FontLibrary::Load(FontResource(fontName))) {
            renderer->material = font->material.name();
            text.font = font->name;
        }
    }
    const int size = GetForcedFontSize();
    if (size > 0) {
        text.fontSize = size;
    }
    Translate(text.text);
}

void Localizer::LoadDistanceFieldText(zk::TextMeshPro& text) {
    std::string fontName;
    if (GameLanguage::TryGetFont(text.font(), fontName)) {
        SwitchDistanceFieldFont(text, fontName);
    }
    const int size = GetForcedFontSize();
    if (size > 0) {
        // Auto-sizing would otherwise override the forced size.
        text.enableAutoSizing = false;
        text.fontSize = static_cast<float>(size);
    }
    Translate(text.text);
}

// The new font's own material brings its glyph atlas; the chosen style then lends it the old
// look. A preset keeps the new atlas afterwards, as a shared material would.
void Localizer::SwitchDistanceFieldFont(zk::TextMeshPro& text, const std::string& fontName) {
    // Taken before setFont, after which text.fontMaterial belongs to the new font.
    zk::FontMaterial previousMaterial = text.fontMaterial;
    const auto font = zk::FontLibrary::Load(FontResource(fontName));
    if (!font) {
        return;
    }
    text.setFont(*font);
    if (!CopyFontMaterialProperties) {
        return;
    }
    zk::FontMaterial& style = AsianMaterialStyle ? *AsianMaterialStyle : previousMaterial;
    // Must precede the copy, so that the copied properties carry the new font's atlas rather than
    // the old one.
    style.setMainTexture(text.fontMaterial.mainTexture());
    text.fontMaterial.CopyPropertiesFrom(style);
}

void Localizer::Translate(std::string& shownText) {
    // Only the first non-empty text is captured, so a repeated call looks up the source text again
    // and not its translation.
    if (originalText.empty()) {
        originalText = shownText;
    }
    std::string translated = GameLanguage::LocalizedText(originalText);
    // An empty result leaves the shown text as it was.
    if (!translated.empty()) {
        shownText = std::move(translated);
    }
}
