#include "Engine/UI/EventSystem.h"

#include <algorithm>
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

// Depth-first in drawing order; the last object that catches the point is the topmost. A
// scroll view's children catch only inside it, as they are drawn only there.
void Search(GameObject& object, Vec2 screen, GameObject*& hit) {
    if (!object.activeSelf()) return;
    if (Catches(object, screen)) hit = &object;
    const auto* scroll = object.GetComponent<ScrollRect>();
    const auto* rect = object.GetComponent<UIRect>();
    if (scroll && rect && scroll->enabled() && !rect->screenRect().Contains(screen)) return;
    for (Transform* child : object.transform().children()) Search(child->gameObject(), screen, hit);
}

bool IsWithin(const GameObject* object, const GameObject* ancestor) {
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        if (&t->gameObject() == ancestor) return true;
    }
    return false;
}

}  // namespace

void EventSystem::VisitFields(FieldVisitor& v) { v.Field("dragThreshold", dragThreshold); }

EventSystem* EventSystem::current() {
    for (GameObject* object : World::Current().liveObjects()) {
        auto* system = object->GetComponent<EventSystem>();
        if (system && system->isActiveAndEnabled()) return system;
    }
    return nullptr;
}

GameObject* EventSystem::Raycast(Vec2 screen) {
    std::vector<Canvas*> canvases;
    for (GameObject* object : World::Current().liveObjects()) {
        auto* canvas = object->GetComponent<Canvas>();
        if (canvas && canvas->isActiveAndEnabled()) canvases.push_back(canvas);
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder > b->sortingOrder;
    });
    for (Canvas* canvas : canvases) {
        GameObject* hit = nullptr;
        Search(canvas->gameObject(), screen, hit);
        if (hit) return hit;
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
    if (!held) Release();
    Wheel();
}

// The wheel scrolls the view under the pointer, as a drag there would.
void EventSystem::Wheel() {
    if (Input::mouseScrollDelta() == 0.0f) return;
    if (ScrollRect* scroll = InAncestors<ScrollRect>(Raycast(Input::scrollPosition())))
        scroll->Scroll(Input::mouseScrollDelta());
}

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
    GameObject* hit = Raycast(screen);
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
    if (!scroll) return;
    if (!dragging_) {
        const float dx = screen.x - start_.x;
        const float dy = screen.y - start_.y;
        if (dx * dx + dy * dy <= dragThreshold * dragThreshold) return;
        dragging_ = true;
        if (Button* b = PressedButton()) b->SetPressed(false);
        pressed_ = nullptr;
        scroll->BeginDrag(start_);
    }
    scroll->Drag(screen);
}

void EventSystem::Ended(Vec2 screen) {
    Button* button = dragging_ ? nullptr : PressedButton();
    if (button) {
        button->SetPressed(false);
        if (IsWithin(Raycast(screen), &button->gameObject())) button->Click();
    }
    Release();
}

void EventSystem::Release() {
    if (Button* b = PressedButton()) b->SetPressed(false);
    if (ScrollRect* scroll = DraggedScroll(); scroll && dragging_) scroll->EndDrag();
    pressed_ = nullptr;
    scroll_ = nullptr;
    dragging_ = false;
    finger_ = -1;
}

}  // namespace zk
