/*
 * Converts between screen pixels and a canvas's design pixels, with the play area from Screen as
 * the common frame; nothing is cached here, so each call asks Screen again.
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
    // A reference of half the design height doubles the factor; 0 or less gives 1.
    return referenceHeight > 0 ? Screen::playScale() * Screen::kDesignHeight / referenceHeight
                               : 1.0f;
}

Vec2 Canvas::designSize() const {
    const float height = referenceHeight > 0 ? referenceHeight : Screen::kDesignHeight;
    return {height * Screen::kDesignWidth / Screen::kDesignHeight, height};
}

Vec2 Canvas::screenOrigin() const {
    const PixelRect area = Screen::playArea();
    return {area.x, area.y};
}

Vec2 Canvas::screenDesignOrigin() const {
    const Vec2 origin = screenOrigin();
    // Negated because the canvas's corner is the zero point: a play area at x 100 with factor 2
    // puts the screen's edge at -50.
    return {-origin.x / scaleFactor(), -origin.y / scaleFactor()};
}

Vec2 Canvas::screenDesignSize() const {
    return {static_cast<float>(Screen::width()) / scaleFactor(),
            static_cast<float>(Screen::height()) / scaleFactor()};
}

}  // namespace zk
