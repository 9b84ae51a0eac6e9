/*
 * Turns drags, wheel notches and leftover speed into vertical moves of the content. Each of these,
 * like setting the normalized position, goes through MoveContent, which measures the present
 * offset from the two rectangles and clamps it. Drag also estimates a velocity, which Update
 * spends frame by frame once EndDrag has cleared the dragging flag.
 */
#include "Engine/UI/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"

namespace zk {

ZK_REGISTER_COMPONENT(ScrollRect);

namespace {

// Slower than this (design pixels per second) a fling counts as stopped.
constexpr float kRestSpeed = 1.0f;
// How quickly the drag speed estimate follows the finger, per second.
constexpr float kVelocityFollow = 10.0f;

float Top(const UIBox& b) { return b.y + b.height; }

// How far the content's top has moved up past the viewport's top.
float Offset(const UIRect& viewport, const UIRect& content) {
    return Top(content.designRect()) - Top(viewport.designRect());
}

}  // namespace

void ScrollRect::VisitFields(FieldVisitor& v) {
    v.Field("content", content);
    v.Field("inertia", inertia);
    v.Field("decelerationRate", decelerationRate);
    v.Field("scrollSensitivity", scrollSensitivity);
}

float ScrollRect::Travel() const {
    const auto* viewport = GetComponent<UIRect>();
    if (!viewport || !content) return 0.0f;
    return std::max(0.0f, content->designRect().height - viewport->designRect().height);
}

float ScrollRect::MoveContent(float dy) {
    const auto* viewport = GetComponent<UIRect>();
    if (!viewport || !content) return 0.0f;
    const float offset = Offset(*viewport, *content.get());
    // An offset of 0 aligns the tops and Travel() aligns the bottoms, so content already out of
    // range is pulled back even when dy is 0.
    const float target = std::clamp(offset + dy, 0.0f, Travel());
    content->anchoredPosition.y += target - offset;
    return target - offset;
}

float ScrollRect::normalizedPosition() const {
    const float travel = Travel();
    // Content that fits reads as being at the top; this return also guards the division and the
    // null references below.
    if (travel <= 0.0f) return 1.0f;
    const float offset = Offset(*GetComponent<UIRect>(), *content.get());
    return std::clamp(1.0f - offset / travel, 0.0f, 1.0f);
}

void ScrollRect::setNormalizedPosition(float position) {
    const float travel = Travel();
    if (travel <= 0.0f) return;
    const float offset = Offset(*GetComponent<UIRect>(), *content.get());
    // With a travel of 400, position 0.75 means an offset of 100.
    MoveContent((1.0f - std::clamp(position, 0.0f, 1.0f)) * travel - offset);
}

void ScrollRect::BeginDrag(Vec2 screen) {
    dragging_ = true;
    lastY_ = screen.y;
    velocity_ = 0.0f;
}

void ScrollRect::Drag(Vec2 screen) {
    if (!dragging_) return;
    const auto* viewport = GetComponent<UIRect>();
    const Canvas* canvas = viewport ? viewport->canvas() : nullptr;
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const float moved = MoveContent((screen.y - lastY_) / scale);
    // Updated even when no time has passed, or the next call would count this movement twice.
    lastY_ = screen.y;
    const float dt = Time::deltaTime();
    if (dt <= 0.0f) return;
    const float follow = std::min(1.0f, dt * kVelocityFollow);
    // The distance really moved is used, so pushing against an end lowers the speed. At 60 frames
    // per second each call closes a sixth of the gap.
    velocity_ += (moved / dt - velocity_) * follow;
}

void ScrollRect::EndDrag() {
    dragging_ = false;
    if (!inertia) velocity_ = 0.0f;
}

void ScrollRect::Scroll(float notches) {
    if (dragging_) return;
    velocity_ = 0.0f;
    MoveContent(-notches * scrollSensitivity);
}

void ScrollRect::Update() {
    if (dragging_ || velocity_ == 0.0f) return;
    const float dt = Time::deltaTime();
    // Raising the rate to dt makes the slowdown independent of frame length: at 0.135, a speed of
    // 1000 is 135 after one second.
    velocity_ *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    const float wanted = velocity_ * dt;
    const float moved = MoveContent(wanted);
    // A move cut short means an end was reached.
    if (std::abs(velocity_) < kRestSpeed || std::abs(moved - wanted) > 1e-4f) velocity_ = 0.0f;
}

}  // namespace zk
