#pragma once

#include <string>

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Vec3.h"
#include "Engine/Render/Text/FontAsset.h"
#include "Engine/Render/Text/FontMaterial.h"
#include "Engine/Render/Text/TextAlignment.h"

namespace zk {

// Distance-field text: a font asset by name and the font material that gives its look (face
// colour, outline colour and width). In the world, one em is fontSize / 10 world units tall
// before the object's scale and the text box is `rectSize` world units; on an object with a
// UIRect under a Canvas, fontSize is in design pixels and the box is the UIRect's.
// With enableAutoSizing the size is the largest in [fontSizeMin, fontSizeMax] at which every
// line fits the box (a box side of 0 does not limit). Lines split at '\n'.
//
// Scene fields: font, faceColor, outlineColor, outlineWidth (into fontMaterial), materialPreset
// (a FontMaterial preset whose properties are copied in first), enableAutoSizing, fontSize,
// fontSizeMin, fontSizeMax, text, color, alignment, rectSize, sortingLayerName, sortingOrder.
class TextMeshPro : public Component {
    ZK_COMPONENT(TextMeshPro)
public:
    TextMeshPro();

    std::string text;
    Color color;  // multiplies the material's face and outline colours
    bool enableAutoSizing = false;
    float fontSize = 36.0f;
    float fontSizeMin = 18.0f;
    float fontSizeMax = 72.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    Vec3 rectSize{0.0f, 0.0f, 0.0f};
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    FontMaterial fontMaterial;

    void VisitFields(FieldVisitor& v) override;

    const std::string& font() const { return font_; }
    // Switches to the asset's font and takes the asset's own material as the font material,
    // as a text-rendering package does when its font asset changes.
    void setFont(const FontAsset& asset);

private:
    std::string font_ = "NotoSans-RegularSDF";
    std::string materialPreset_;
};

}  // namespace zk
