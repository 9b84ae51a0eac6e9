#pragma once

#include <vector>

#include "Engine/Core/RunState.h"
#include "Engine/Core/Vec3.h"

namespace zk {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // screen pixels, origin at the bottom-left corner, y up
    TouchPhase phase = TouchPhase::Began;
};

// Touches and the primary pointer as components read them during a frame. Back ends, the
// replay reader, the autoplayer and tests feed pointer events between frames; BeginFrame turns
// them into this frame's touch phases. Every pointer is a touch: the mouse and each finger alike,
// whatever its number. The primary pointer is the touch that began last.
class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);  // throws std::out_of_range for a bad index
    // Button 0 went down this frame: a touch of any finger began.
    static bool GetMouseButtonDown(int button);
    // Button 0 is held: some touch is down and has not ended.
    static bool GetMouseButton(int button);
    // Where the touch that began last is, or where it ended.
    static Vec2 mousePosition();
    // Notches the mouse wheel turned in this frame, away from the user positive (what lies above
    // comes into view), and where the pointer stood as it turned.
    static float mouseScrollDelta() { return pointers().scroll; }
    static Vec2 scrollPosition() { return pointers().scrollAt; }

    // Event side. Positions use the same bottom-left origin as Touch::position.
    static void PointerDown(int fingerId, Vec2 position);
    static void PointerMove(int fingerId, Vec2 position);
    static void PointerUp(int fingerId, Vec2 position);
    static void Scroll(Vec2 position, float notches);
    static void BeginFrame();

private:
    struct Event {
        enum class Kind { Down, Move, Up } kind;
        int fingerId;
        Vec2 position;
    };
    // The run's pointers: this frame's touches and what waits for the next frame.
    struct Pointers {
        std::vector<Touch> touches;
        std::vector<Event> queued;
        Vec2 mouse;
        int pointerFinger = 0;
        float scroll = 0.0f;
        Vec2 scrollAt;
        float queuedScroll = 0.0f;
        Vec2 queuedScrollAt;
    };
    static Pointers& pointers() { return RunState::Current().part<Pointers>(); }
    static void Apply(Pointers& p, const Event& event, std::vector<Event>& deferred);
};

}  // namespace zk
