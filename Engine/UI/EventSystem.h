#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectRef.h"
#include "Engine/Core/Vec3.h"

namespace zk {

class Button;
class ScrollRect;

// Sends the first touch to the canvases' buttons and scroll views, each frame, and the mouse
// wheel to the scroll view under the pointer. Without an active, enabled event system the
// canvases ignore touches. A touch moving more than
// dragThreshold screen pixels becomes a drag of the scroll view under it and no longer clicks.
// A button's touch area reaches touchReach design pixels beyond its rectangle, so that a small
// button is as easy to hit as a thumb is wide; where neighbours' areas overlap, the touch goes
// to the nearest button.
class EventSystem : public Component {
    ZK_COMPONENT(EventSystem)
public:
    float dragThreshold = 10.0f;
    float touchReach = 0.0f;

    void VisitFields(FieldVisitor& v) override;
    void Update() override;
    void OnDisable() override;

    // The active, enabled event system, or null.
    static EventSystem* current();
    // The topmost interface object that catches touches at a screen point, or null; a button
    // within `reach` design pixels of the point, nearest first, wins over what it lies on.
    static GameObject* Raycast(Vec2 screen, float reach = 0.0f);

private:
    void Began(Vec2 screen);
    void Moved(Vec2 screen);
    void Ended(Vec2 screen);
    void Release();
    void Wheel();
    Button* PressedButton() const;
    ScrollRect* DraggedScroll() const;

    int finger_ = -1;
    Vec2 start_;
    ObjectRef pressed_;
    ObjectRef scroll_;
    bool dragging_ = false;
};

}  // namespace zk
