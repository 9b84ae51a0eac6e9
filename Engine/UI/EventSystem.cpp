/*
 * Follows one finger at a time from touch to release and decides whether it clicks a button or
 * drags a scroll view. Update passes the finger's phases to Began, Moved and Ended; Began may hold
 * both a button and a scroll view, and crossing the drag threshold gives up the button. What lies
 * under a point comes from Raycast, which searches the canvases from the front with Search.
 * Release returns to the idle state, and it has to run however the touch ends, or finger_ would
 * keep new touches out.
 */
#include "Engine/UI/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRect.h"

namespace zk {

ZK_REGISTER_COMPONENT(EventSystem);

namespace {

// Starts at the object itself and passes over inactive or disabled components, so a touch on a
// button's label finds the button.
template <class T>
T* InAncestors(GameObject* object) {
    for (; object; object = object->transform().parent()
                                ? &object->transform().parent()->gameObject()
                                : nullptr) {
        if (auto* found = object->GetComponent<T>(); found && found->isActiveAndEnabled())
            return found;
    }
    return nullptr;
}

bool Catches(const GameObject& object, Vec2 screen) {
    const auto* image = object.GetComponent<Image>();
    const auto* rect = object.GetComponent<UIRect>();
    return image && rect && image->enabled() && image->raycastTarget &&
           rect->screenRect().Contains(screen);
}

bool IsWithin(const GameObject* object, const GameObject* ancestor);

// From a point to a rectangle, 0 inside it.
float Distance(UIBox box, Vec2 p) {
    // At most one of the outer terms is positive: for a box from 100 to 200, x 90 gives 10, 150
    // gives 0 and 230 gives 30.
    const float dx = std::max({box.x - p.x, 0.0f, p.x - (box.x + box.width)});
    const float dy = std::max({box.y - p.y, 0.0f, p.y - (box.y + box.height)});
    return std::sqrt(dx * dx + dy * dy);
}

// What one canvas holds at a point: the topmost object that catches it, and the nearest button
// within reach that nothing drawn later covers there.
struct Pick {
    GameObject* hit = nullptr;
    GameObject* button = nullptr;
    float distance = 0.0f;
};

// Depth-first in drawing order; the last object that catches the point is the topmost. A
// scroll view's children catch only inside it, as they are drawn only there.
void Search(GameObject& object, Vec2 screen, float reach, Pick& pick) {
    if (!object.activeSelf()) return;
    const auto* rect = object.GetComponent<UIRect>();
    if (Catches(object, screen)) {
        pick.hit = &object;
        // A catching image drawn later covers the button found so far, unless it lies within that
        // button, as a label does.
        if (pick.button && !IsWithin(&object, pick.button)) pick.button = nullptr;
    }
    const auto* button = object.GetComponent<Button>();
    if (button && rect && button->isActiveAndEnabled()) {
        const float distance = Distance(rect->screenRect(), screen);
        // With a reach of 10, a button 4 away beats one 6 away; at equal distance the one drawn
        // later wins.
        if (distance <= reach && (!pick.button || distance <= pick.distance)) {
            pick.button = &object;
            pick.distance = distance;
        }
    }
    const auto* scroll = object.GetComponent<ScrollRect>();
    // The view itself has been tested by now; leaving here also keeps its buttons' reach from
    // extending past its edge.
    if (scroll && rect && scroll->enabled() && !rect->screenRect().Contains(screen)) return;
    for (Transform* child : object.transform().children())
        Search(child->gameObject(), screen, reach, pick);
}

bool IsWithin(const GameObject* object, const GameObject* ancestor) {
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        if (&t->gameObject() == ancestor) return true;
    }
    return false;
}

}  // namespace

void EventSystem::VisitFields(FieldVisitor& v) {
    v.Field("dragThreshold", dragThreshold);
    v.Field("touchReach", touchReach);
}

EventSystem* EventSystem::current() {
    for (GameObject* object : World::Current().liveObjects()) {
        auto* system = object->GetComponent<EventSystem>();
        if (system && system->isActiveAndEnabled()) return system;
    }
    return nullptr;
}

GameObject* EventSystem::Raycast(Vec2 screen, float reach) {
    std::vector<Canvas*> canvases;
    for (GameObject* object : World::Current().liveObjects()) {
        auto* canvas = object->GetComponent<Canvas>();
        if (canvas && canvas->isActiveAndEnabled()) canvases.push_back(canvas);
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder > b->sortingOrder;
    });
    for (Canvas* canvas : canvases) {
        Pick pick;
        // The reach comes in design pixels and Search measures in screen pixels: 40 at a factor of
        // 0.5 is 20.
        Search(canvas->gameObject(), screen, reach * canvas->scaleFactor(), pick);
        // The button goes first because hit may be the panel behind it; a canvas with either hides
        // those below.
        if (pick.button) return pick.button;
        if (pick.hit) return pick.hit;
    }
    return nullptr;
}

void EventSystem::Update() {
    if (current() != this) return;
    bool held = false;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        if (finger_ < 0 && touch.phase == TouchPhase::Began) {
            Began(touch.position);
            finger_ = touch.fingerId;
        }
        if (touch.fingerId != finger_) continue;
        held = true;
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            Ended(touch.position);
        } else if (touch.phase != TouchPhase::Began) {
            Moved(touch.position);
        }
    }
    // If the finger is gone from the list without an end phase, the press is dropped without a
    // click.
    if (!held) Release();
    Wheel();
}

// The wheel scrolls the view under the pointer, as a drag there would.
void EventSystem::Wheel() {
    if (Input::mouseScrollDelta() == 0.0f) return;
    if (ScrollRect* scroll = InAncestors<ScrollRect>(Raycast(Input::scrollPosition())))
        scroll->Scroll(Input::mouseScrollDelta());
}

// With no further Update to end the touch, the button would stay pressed.
void EventSystem::OnDisable() { Release(); }

Button* EventSystem::PressedButton() const {
    GameObject* object = pressed_.get();
    return object ? object->GetComponent<Button>() : nullptr;
}

ScrollRect* EventSystem::DraggedScroll() const {
    GameObject* object = scroll_.get();
    return object ? object->GetComponent<ScrollRect>() : nullptr;
}

void EventSystem::Began(Vec2 screen) {
    GameObject* hit = Raycast(screen, touchReach);
    Button* button = InAncestors<Button>(hit);
    ScrollRect* scroll = InAncestors<ScrollRect>(hit);
    start_ = screen;
    dragging_ = false;
    pressed_ = button && button->interactable ? &button->gameObject() : nullptr;
    scroll_ = scroll ? &scroll->gameObject() : nullptr;
    if (Button* b = PressedButton()) b->SetPressed(true);
    if (scroll) scroll->StopMovement();
}

void EventSystem::Moved(Vec2 screen) {
    ScrollRect* scroll = DraggedScroll();
    // Without a scroll view the press survives any movement; where the finger lifts decides the
    // click.
    if (!scroll) return;
    if (!dragging_) {
        const float dx = screen.x - start_.x;
        const float dy = screen.y - start_.y;
        // Comparing squares spares the root. With a threshold of 10, a move of (6, 8) is still a
        // press and (7, 8) is a drag.
        if (dx * dx + dy * dy <= dragThreshold * dragThreshold) return;
        dragging_ = true;
        if (Button* b = PressedButton()) b->SetPressed(false);
        pressed_ = nullptr;
        // BeginDrag gets the starting point, not the current one, so the view is also told of the
        // stretch covered before the threshold.
        scroll->BeginDrag(start_);
    }
    scroll->Drag(screen);
}

void EventSystem::Ended(Vec2 screen) {
    Button* button = dragging_ ? nullptr : PressedButton();
    if (button) {
        button->SetPressed(false);
        if (IsWithin(Raycast(screen, touchReach), &button->gameObject())) button->Click();
    }
    Release();
}

void EventSystem::Release() {
    if (Button* b = PressedButton()) b->SetPressed(false);
    // Reads dragging_ before it is cleared: a view that was only touched gets no EndDrag.
    if (ScrollRect* scroll = DraggedScroll(); scroll && dragging_) scroll->EndDrag();
    pressed_ = nullptr;
    scroll_ = nullptr;
    dragging_ = false;
    finger_ = -1;
}

}  // namespace zk
