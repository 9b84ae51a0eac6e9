#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Vec3.h"

namespace zk {

class Canvas;

// An axis-aligned rectangle, origin at the bottom-left, y up.
struct UIBox {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
};

// Layout of an interface object inside its parent's rectangle (the canvas for a top-level
// one), in design pixels. anchorMin and anchorMax (0..1 of the parent, x and y) span the
// anchor box; the object's size is that box's size plus sizeDelta, so equal anchors give a
// fixed size and anchors (0,0)-(1,1) with sizeDelta 0 fill the parent. The pivot (0..1 of
// the object) sits at the anchor box's point at the same fractions, moved by
// anchoredPosition. z of each vector is unused. An object that fills the screen (a backdrop
// that dims or catches everything) covers the whole screen whatever its anchors, beyond the
// canvas's play area.
class UIRect : public Component {
    ZK_COMPONENT(UIRect)
public:
    Vec3 anchorMin{0.5f, 0.5f, 0.0f};
    Vec3 anchorMax{0.5f, 0.5f, 0.0f};
    Vec3 pivot{0.5f, 0.5f, 0.0f};
    Vec3 anchoredPosition;
    Vec3 sizeDelta{100.0f, 100.0f, 0.0f};
    bool fillScreen = false;

    void VisitFields(FieldVisitor& v) override;

    // The canvas above this object, or null.
    Canvas* canvas() const;
    // The rectangle in the canvas's design pixels, and in screen pixels.
    UIBox designRect() const;
    UIBox screenRect() const;
};

}  // namespace zk
