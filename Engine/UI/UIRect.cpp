/*
 * Works out rectangles on demand by climbing the parents: designRect asks BoxFor for the parent's
 * box, and BoxFor calls designRect on a parent that has a UIRect. Nothing is cached, so a changed
 * field shows in the next call. screenRect converts the result with the canvas's scale and origin.
 */
#include "Engine/UI/UIRect.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"

namespace zk {

ZK_REGISTER_COMPONENT(UIRect);

namespace {

// The box an object's children lay out in: a canvas is the whole canvas, an object with a
// UIRect its rectangle, any other object passes its parent's box on.
UIBox BoxFor(const GameObject& object) {
    // The canvas must be tested before the UIRect: designRect sends an object with both back here,
    // and the other order would recurse without end.
    if (const auto* canvas = object.GetComponent<Canvas>()) {
        const Vec2 size = canvas->designSize();
        return {0, 0, size.x, size.y};
    }
    if (const auto* rect = object.GetComponent<UIRect>()) return rect->designRect();
    if (const Transform* parent = object.transform().parent()) return BoxFor(parent->gameObject());
    return {};
}

}  // namespace

void UIRect::VisitFields(FieldVisitor& v) {
    v.Field("anchorMin", anchorMin);
    v.Field("anchorMax", anchorMax);
    v.Field("pivot", pivot);
    v.Field("anchoredPosition", anchoredPosition);
    v.Field("sizeDelta", sizeDelta);
    v.Field("fillScreen", fillScreen);
}

// The search starts at the object itself, and the nearest canvas wins.
Canvas* UIRect::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (auto* c = t->gameObject().GetComponent<Canvas>()) return c;
    }
    return nullptr;
}

UIBox UIRect::designRect() const {
    if (gameObject().GetComponent<Canvas>()) return BoxFor(gameObject());
    // Without a canvas, fillScreen has no effect and the anchors decide.
    if (const Canvas* c = fillScreen ? canvas() : nullptr) {
        const Vec2 origin = c->screenDesignOrigin();
        const Vec2 size = c->screenDesignSize();
        return {origin.x, origin.y, size.x, size.y};
    }
    const Transform* parent = transform().parent();
    const UIBox p = parent ? BoxFor(parent->gameObject()) : UIBox{};
    const float ax0 = p.x + p.width * anchorMin.x;
    const float ax1 = p.x + p.width * anchorMax.x;
    const float ay0 = p.y + p.height * anchorMin.y;
    const float ay1 = p.y + p.height * anchorMax.y;
    const float w = ax1 - ax0 + sizeDelta.x;
    const float h = ay1 - ay0 + sizeDelta.y;
    const float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
    const float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
    // In an 800 by 600 parent at the origin, the default fields put the pivot at (400, 300) and
    // the box at (350, 250), 100 wide and high.
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

UIBox UIRect::screenRect() const {
    const Canvas* c = canvas();
    // Without a canvas, a design pixel counts as one screen pixel.
    const float s = c ? c->scaleFactor() : 1.0f;
    const Vec2 origin = c ? c->screenOrigin() : Vec2{};
    const UIBox d = designRect();
    return {origin.x + d.x * s, origin.y + d.y * s, d.width * s, d.height * s};
}

}  // namespace zk
