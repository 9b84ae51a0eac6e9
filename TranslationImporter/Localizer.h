#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Render/Text/FontMaterial.h"
#include "Engine/Services/DeviceLanguage.h"

namespace zk {
class TextMesh;
class TextMeshPro;
}  // namespace zk

// Translates the text of its object before the object's first frame: the text typed in the
// scene is the English key. In this order it switches the text to the replacement font of the
// selected language, forces the size set for that language (a size above 0), and shows the
// translation. Works on a plain mesh text or, when the object has none, a distance-field text.
class Localizer : public zk::Component {
    ZK_COMPONENT(Localizer)

public:
    // A number or other text that is never translated: nothing at all is changed.
    bool IsNumeric = false;
    // On a font switch of a distance-field text, keep its look (or AsianMaterialStyle's) on the
    // new font's glyphs.
    bool CopyFontMaterialProperties = false;
    // A material preset (scene field: its name) used for that look instead of the text's own.
    std::optional<zk::FontMaterial> AsianMaterialStyle;
    // Shown by the scene editor only.
    zk::DeviceLanguage DebugLanguage = zk::DeviceLanguage::Unknown;
    int EnglishFontSize = -1;
    int SpanishFontSize = -1;
    int ChineseSimplFontSize = -1;
    int ChineseTradFontSize = -1;
    int FrenchFontSize = -1;
    int JapaneseFontSize = -1;
    int GermanFontSize = -1;
    int DutchFontSize = -1;
    int PortugueseFontSize = -1;
    int ItalianFontSize = -1;
    int KoreanFontSize = -1;
    int RussianFontSize = -1;

    void VisitFields(zk::FieldVisitor& visitor) override;
    // On creation, or on first being switched on: a text that a screen switches on shows in
    // the language from its first frame.
    void Awake() override;

    void LoadLocalizedText();

private:
    int GetForcedFontSize() const;
    void LoadMeshText(zk::TextMesh& text);
    void LoadDistanceFieldText(zk::TextMeshPro& text);
    void SwitchDistanceFieldFont(zk::TextMeshPro& text, const std::string& fontName);
    // From the English key taken on the first call, so a later call never translates a translation.
    void Translate(std::string& shownText);

    std::string asianMaterialStyleName;
    std::string originalText;
};
