#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Vec3.h"

namespace zk {

// The root of a screen-space interface, drawn over the world. Its children lay out with
// UIRect in design pixels: the canvas is the play area (Screen::playArea), referenceHeight
// design pixels tall and as wide as the play area's shape makes it, so an interface keeps its
// layout on a screen of any shape. Only an element that fills the screen (UIRect::fillScreen)
// reaches beyond it. Canvases draw in sortingOrder, lower first; inside one, objects draw in
// hierarchy order, parents first.
class Canvas : public Component {
    ZK_COMPONENT(Canvas)
public:
    float referenceHeight = 1920.0f;
    int sortingOrder = 0;

    void VisitFields(FieldVisitor& v) override;

    // Screen pixels per design pixel.
    float scaleFactor() const;
    // The canvas in design pixels: the play area's shape.
    Vec2 designSize() const;
    // The canvas's bottom-left corner in screen pixels.
    Vec2 screenOrigin() const;
    // The whole screen in design pixels, from the canvas's bottom-left corner.
    Vec2 screenDesignOrigin() const;
    Vec2 screenDesignSize() const;
};

}  // namespace zk
