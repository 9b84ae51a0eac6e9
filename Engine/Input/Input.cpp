/*
 * Turns queued pointer events into the touches of a frame. The Pointer calls and Scroll only store
 * what arrives; BeginFrame ages the existing touches and hands the stored events to Apply in
 * order. The queries read the result, so their answers change only at BeginFrame.
 */
#include "Engine/Input/Input.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace zk {

namespace {

// An ended touch stays listed for one frame, so touchCount can include it while GetMouseButton is
// already false.
bool Down(const Touch& t) {
    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
}

}  // namespace

int Input::touchCount() { return static_cast<int>(pointers().touches.size()); }

Touch Input::GetTouch(int index) {
    const std::vector<Touch>& touches = pointers().touches;
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw std::out_of_range("no touch at index " + std::to_string(index));
    return touches[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButtonDown(int button) {
    const std::vector<Touch>& touches = pointers().touches;
    return button == 0 && std::any_of(touches.begin(), touches.end(),
                                      [](const Touch& t) { return t.phase == TouchPhase::Began; });
}
bool Input::GetMouseButton(int button) {
    const std::vector<Touch>& touches = pointers().touches;
    return button == 0 && std::any_of(touches.begin(), touches.end(), Down);
}
Vec2 Input::mousePosition() { return pointers().mouse; }

void Input::PointerDown(int fingerId, Vec2 position) {
    pointers().queued.push_back({Event::Kind::Down, fingerId, position});
}
void Input::PointerMove(int fingerId, Vec2 position) {
    pointers().queued.push_back({Event::Kind::Move, fingerId, position});
}
void Input::PointerUp(int fingerId, Vec2 position) {
    pointers().queued.push_back({Event::Kind::Up, fingerId, position});
}

// Notches add up until the next BeginFrame and the last position wins: 1 at A, then -3 at B, reads
// as -2 at B.
void Input::Scroll(Vec2 position, float notches) {
    Pointers& p = pointers();
    p.queuedScroll += notches;
    p.queuedScrollAt = position;
}

void Input::BeginFrame() {
    Pointers& p = pointers();
    // Ended touches must go before the phases are reset, or they would come back as held ones.
    std::erase_if(p.touches, [](const Touch& t) { return !Down(t); });
    for (Touch& t : p.touches) t.phase = TouchPhase::Stationary;
    p.scroll = std::exchange(p.queuedScroll, 0.0f);
    p.scrollAt = p.queuedScrollAt;
    const auto events = std::move(p.queued);
    p.queued.clear();
    std::vector<Event> deferred;
    for (const Event& event : events) Apply(p, event, deferred);
    // A press and release within one frame still shows its press: the release waits a frame.
    p.queued.insert(p.queued.begin(), deferred.begin(), deferred.end());
}

void Input::Apply(Pointers& p, const Event& event, std::vector<Event>& deferred) {
    // A finger's events keep their order: once one waits for the next frame, so do the later.
    const bool blocked = std::any_of(deferred.begin(), deferred.end(),
                                     [&](const Event& e) { return e.fingerId == event.fingerId; });
    // Down, Up, Down in one frame shows Began and defers the last two; the next frame then lists
    // an Ended touch and a new Began one.
    if (blocked) {
        deferred.push_back(event);
        return;
    }
    // A touch that ended this frame is over: the same finger pressing again begins a new one
    // beside it, so no press is lost to the release before it.
    const auto touch = std::find_if(p.touches.begin(), p.touches.end(), [&](const Touch& t) {
        return t.fingerId == event.fingerId && Down(t);
    });
    switch (event.kind) {
        case Event::Kind::Down:
            // A repeated press of a held finger is ignored and leaves the mouse position alone.
            if (touch != p.touches.end()) return;
            p.touches.push_back({event.fingerId, event.position, TouchPhase::Began});
            p.pointerFinger = event.fingerId;
            break;
        case Event::Kind::Move:
            if (touch == p.touches.end()) return;
            touch->position = event.position;
            // A touch that moves in the frame it began keeps Began, so GetMouseButtonDown still
            // sees the press.
            if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            break;
        case Event::Kind::Up:
            if (touch == p.touches.end()) return;
            if (touch->phase == TouchPhase::Began) {
                deferred.push_back(event);
                return;
            }
            touch->position = event.position;
            touch->phase = TouchPhase::Ended;
            break;
    }
    // A press has already made its finger the pointer here, so the mouse jumps to it at once.
    // After that finger lifts, the position stays there until another press, even if other fingers
    // move.
    if (event.fingerId == p.pointerFinger) p.mouse = event.position;
}

}  // namespace zk
