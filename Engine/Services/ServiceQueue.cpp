#include "Engine/Services/ServiceQueue.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"

namespace zk {

namespace {

// Frame durations are floats summed into a double, so a 0.5 s delay over thirty 1/60 s frames
// may land a hair short; this keeps such a notice from slipping a whole frame.
constexpr double kDueTolerance = 1e-6;

// A run's queue: its own unless it was handed one. Made in place, so `queue` may point at `own`.
struct RunQueue {
    ServiceQueue own;
    ServiceQueue* queue = &own;
};

}  // namespace

ServiceQueue::Ticket ServiceQueue::Post(std::function<void()> notice, double delaySeconds) {
    const Ticket ticket = nextTicket_++;
    if (notice) {
        notices_.emplace(ticket, Notice{now_ + std::max(delaySeconds, 0.0), std::move(notice)});
    }
    return ticket;
}

bool ServiceQueue::Cancel(Ticket ticket) { return notices_.erase(ticket) > 0; }

std::function<void()> ServiceQueue::SetPoller(std::function<void()> poll) {
    std::swap(poller_, poll);
    return poll;
}

void ServiceQueue::Pump(double elapsedSeconds) {
    now_ += std::max(elapsedSeconds, 0.0);
    if (poller_) Deliver(poller_, "service poll: ");
    const Ticket postedBefore = nextTicket_;
    std::vector<std::pair<double, Ticket>> due;
    for (const auto& [ticket, notice] : notices_) {
        if (ticket < postedBefore && notice.due <= now_ + kDueTolerance) {
            due.emplace_back(notice.due, ticket);
        }
    }
    std::sort(due.begin(), due.end());
    for (const auto& [when, ticket] : due) {
        // An earlier notice may have cancelled this one.
        const auto found = notices_.find(ticket);
        if (found == notices_.end()) continue;
        const std::function<void()> deliver = std::move(found->second.deliver);
        notices_.erase(found);
        Deliver(deliver, "service notice: ");
    }
}

void ServiceQueue::Deliver(const std::function<void()>& call, const char* what) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(what + std::string(e.what()));
    }
}

ServiceQueue& ServiceQueue::Main() { return *RunState::Current().part<RunQueue>().queue; }

void ServiceQueue::SetMain(ServiceQueue* queue) {
    RunQueue& run = RunState::Current().part<RunQueue>();
    run.queue = queue ? queue : &run.own;
}

}  // namespace zk
