#include "Engine/Input/Input.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace zk {

namespace {

bool Down(const Touch& t) {
    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
}

}  // namespace

int Input::touchCount() { return static_cast<int>(touches_.size()); }

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount())
        throw std::out_of_range("no touch at index " + std::to_string(index));
    return touches_[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && std::any_of(touches_.begin(), touches_.end(),
                                      [](const Touch& t) { return t.phase == TouchPhase::Began; });
}
bool Input::GetMouseButton(int button) {
    return button == 0 && std::any_of(touches_.begin(), touches_.end(), Down);
}
Vec2 Input::mousePosition() { return mouse_; }

void Input::PointerDown(int fingerId, Vec2 position) {
    queued_.push_back({Event::Kind::Down, fingerId, position});
}
void Input::PointerMove(int fingerId, Vec2 position) {
    queued_.push_back({Event::Kind::Move, fingerId, position});
}
void Input::PointerUp(int fingerId, Vec2 position) {
    queued_.push_back({Event::Kind::Up, fingerId, position});
}

void Input::Scroll(Vec2 position, float notches) {
    queuedScroll_ += notches;
    queuedScrollAt_ = position;
}

void Input::Reset() {
    touches_.clear();
    queued_.clear();
    mouse_ = {};
    pointerFinger_ = 0;
    scroll_ = queuedScroll_ = 0.0f;
    scrollAt_ = queuedScrollAt_ = {};
}

void Input::BeginFrame() {
    std::erase_if(touches_, [](const Touch& t) { return !Down(t); });
    for (Touch& t : touches_) t.phase = TouchPhase::Stationary;
    scroll_ = std::exchange(queuedScroll_, 0.0f);
    scrollAt_ = queuedScrollAt_;
    const auto events = std::move(queued_);
    queued_.clear();
    std::vector<Event> deferred;
    for (const Event& event : events) Apply(event, deferred);
    // A press and release within one frame still shows its press: the release waits a frame.
    queued_.insert(queued_.begin(), deferred.begin(), deferred.end());
}

void Input::Apply(const Event& event, std::vector<Event>& deferred) {
    // A finger's events keep their order: once one waits for the next frame, so do the later.
    const bool blocked = std::any_of(deferred.begin(), deferred.end(),
                                     [&](const Event& e) { return e.fingerId == event.fingerId; });
    if (blocked) {
        deferred.push_back(event);
        return;
    }
    // A touch that ended this frame is over: the same finger pressing again begins a new one
    // beside it, so no press is lost to the release before it.
    const auto touch = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) {
        return t.fingerId == event.fingerId && Down(t);
    });
    switch (event.kind) {
        case Event::Kind::Down:
            if (touch != touches_.end()) return;
            touches_.push_back({event.fingerId, event.position, TouchPhase::Began});
            pointerFinger_ = event.fingerId;
            break;
        case Event::Kind::Move:
            if (touch == touches_.end()) return;
            touch->position = event.position;
            if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            break;
        case Event::Kind::Up:
            if (touch == touches_.end()) return;
            if (touch->phase == TouchPhase::Began) {
                deferred.push_back(event);
                return;
            }
            touch->position = event.position;
            touch->phase = TouchPhase::Ended;
            break;
    }
    if (event.fingerId == pointerFinger_) mouse_ = event.position;
}

}  // namespace zk
