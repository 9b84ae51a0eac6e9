/*
 * Walks a time-ordered event list with a single cursor and turns each due event into a pointer
 * call.
 */
#include "Engine/Platform/ReplayPlayer.h"

#include "Engine/Input/Input.h"
#include "Engine/Platform/Backend.h"

namespace zk {

ReplayPlayer::ReplayPlayer(const std::vector<ReplayEvent>& events) : events_(events) {}

void ReplayPlayer::FeedDue(int screenHeight) {
    // Stops at the first event still in the future, so several due events go out in one call, in
    // order.
    for (; next_ < events_.size() && RunOptions::GameTimeReached(events_[next_].time); ++next_) {
        const ReplayEvent& event = events_[next_];
        // On a screen 1920 high, y 100 from the top becomes 1820.
        const Vec2 position{event.position.x, static_cast<float>(screenHeight) - event.position.y};
        switch (event.kind) {
            case ReplayEvent::Kind::Down:
                Input::PointerDown(0, position);
                break;
            case ReplayEvent::Kind::Move:
                Input::PointerMove(0, position);
                break;
            case ReplayEvent::Kind::Up:
                Input::PointerUp(0, position);
                break;
        }
    }
}

}  // namespace zk
