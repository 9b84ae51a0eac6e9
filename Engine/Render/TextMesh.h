#pragma once

#include <string>

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/Text/TextAlignment.h"

namespace zk {

// Plain mesh text, drawn by the object's MeshRenderer. `font` is a font name of the font map
// (Fonts/<font>). One em is fontSize × characterSize / 10 world units tall, before the
// object's scale; fontSize is also the pixel size the glyphs are made at. Lines split at '\n'.
class TextMesh : public Component {
    ZK_COMPONENT(TextMesh)
public:
    std::string text;
    std::string font = "NotoSans-RegularSDF";
    int fontSize = 36;
    float characterSize = 0.1f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    Color color;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace zk
