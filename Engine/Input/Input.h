#pragma once

#include <vector>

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
// them into this frame's touch phases.
class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);  // throws std::out_of_range for a bad index
    // The primary button (finger 0) went down this frame.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static Vec2 mousePosition();

    // Event side. Positions use the same bottom-left origin as Touch::position.
    static void PointerDown(int fingerId, Vec2 position);
    static void PointerMove(int fingerId, Vec2 position);
    static void PointerUp(int fingerId, Vec2 position);
    static void BeginFrame();
    static void Reset();

private:
    struct Event {
        enum class Kind { Down, Move, Up } kind;
        int fingerId;
        Vec2 position;
    };
    static void Apply(const Event& event, std::vector<Event>& deferred);

    static inline std::vector<Touch> touches_;
    static inline std::vector<Event> queued_;
    static inline Vec2 mouse_;
    static inline bool primaryDown_ = false;
    static inline bool primaryHeld_ = false;
};

}  // namespace zk
