#pragma once

#include <cstddef>
#include <vector>

#include "Engine/Input/ReplayFile.h"

namespace zk {

// Feeds a replay's events to zk::Input as touch 0, each before the first frame whose game time
// has reached it, turning the file's top-left origin into Input's bottom-left one.
class ReplayPlayer {
public:
    // The events must stay alive and in time order (as ReplayFile gives them).
    explicit ReplayPlayer(const std::vector<ReplayEvent>& events);

    // Call between frames.
    void FeedDue(int screenHeight);
    bool done() const { return next_ == events_.size(); }

private:
    const std::vector<ReplayEvent>& events_;
    std::size_t next_ = 0;
};

}  // namespace zk
