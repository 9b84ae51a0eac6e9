#pragma once

#include <string>

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Vec3.h"

namespace zk {

// Draws a sprite on a quad centred on its object. `sprite` is a resource name below Sprites/
// without the extension ("Item/Planet01" is Sprites/Item/Planet01.svg, or .png when no SVG
// exists). `size` gives the quad's width and height in world units before the object's scale
// (z is unused); the picture keeps its aspect inside the quad, centred. The quad follows the
// object's full 3D world transform and is projected by the orthographic camera, so a sprite
// turned about an upright axis draws narrower. Drawing order: sorting layers in the project's
// order, then sortingOrder, then farther objects (greater z) first.
class SpriteRenderer : public Component {
    ZK_COMPONENT(SpriteRenderer)
public:
    std::string sprite;
    Color color;  // multiplies the picture's colours and alpha
    Vec3 size{1.0f, 1.0f, 0.0f};
    bool flipX = false;
    // Background art that covers the camera's whole view on a screen of any shape: see
    // ItemPainter::FillView.
    bool fillView = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace zk
