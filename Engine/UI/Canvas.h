#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Vec3.h"

namespace zk {

// The root of a screen-space interface, drawn over the world. Its children lay out with
// UIRect in design pixels: the canvas is referenceHeight design pixels tall, scaled to the
// screen's height, and as wide as the screen's aspect makes it. Canvases draw in
// sortingOrder, lower first; inside one, objects draw in hierarchy order, parents first.
class Canvas : public Component {
    ZK_COMPONENT(Canvas)
public:
    float referenceHeight = 1920.0f;
    int sortingOrder = 0;

    void VisitFields(FieldVisitor& v) override;

    // Screen pixels per design pixel.
    float scaleFactor() const;
    // The canvas in design pixels (width follows the screen's aspect).
    Vec2 designSize() const;
};

}  // namespace zk
