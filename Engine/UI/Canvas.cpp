/*
 * Fits design pixels to the screen by height: with referenceHeight 1920, a 1080 by 2400 screen
 * gives scale 1.25 and a design size of 864 by 1920.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/Screen.h"

namespace zk {

ZK_REGISTER_COMPONENT(Canvas);

void Canvas::VisitFields(FieldVisitor& v) {
    v.Field("referenceHeight", referenceHeight);
    v.Field("sortingOrder", sortingOrder);
}

float Canvas::scaleFactor() const {
    return referenceHeight > 0 ? static_cast<float>(Screen::height()) / referenceHeight : 1.0f;
}

Vec2 Canvas::designSize() const {
    return {static_cast<float>(Screen::width()) / scaleFactor(), referenceHeight};
}

}  // namespace zk
