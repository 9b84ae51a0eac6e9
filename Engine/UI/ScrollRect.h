#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ComponentRef.h"
#include "Engine/Core/Vec3.h"
#include "Engine/UI/UIRect.h"

namespace zk {

// A vertical scroll view: its own UIRect is the viewport and `content` a taller UIRect
// child that a drag moves up and down, kept inside the viewport. normalizedPosition is 1 with
// the content's top at the viewport's top and 0 with its bottom at the viewport's bottom.
// Released with speed, the content flies on, its velocity falling to decelerationRate of
// itself per second, and stops at the ends.
class ScrollRect : public Component {
    ZK_COMPONENT(ScrollRect)
public:
    ComponentRef<UIRect> content;
    bool inertia = true;
    float decelerationRate = 0.135f;
    // Design pixels the content moves for one notch of the mouse wheel.
    float scrollSensitivity = 160.0f;

    void VisitFields(FieldVisitor& v) override;
    void Update() override;

    float normalizedPosition() const;
    void setNormalizedPosition(float position);
    // Design pixels per second, up positive.
    float velocity() const { return velocity_; }
    void StopMovement() { velocity_ = 0.0f; }
    bool dragging() const { return dragging_; }

    // The event system's calls, with screen positions (bottom-left origin).
    void BeginDrag(Vec2 screen);
    void Drag(Vec2 screen);
    void EndDrag();
    // The mouse wheel turned over the view; positive notches bring what lies above into view.
    void Scroll(float notches);

private:
    // How far the content can move: its height beyond the viewport's, design pixels.
    float Travel() const;
    // Moves the content by `dy` design pixels, kept within its travel; the distance moved.
    float MoveContent(float dy);

    bool dragging_ = false;
    float lastY_ = 0.0f;
    float velocity_ = 0.0f;
};

}  // namespace zk
