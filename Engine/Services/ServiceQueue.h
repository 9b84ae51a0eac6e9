#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>

namespace zk {

// Where the platform services leave their completion notices, so that game code hears them on
// the main loop and never from inside the call that started the work.
//
// The queue keeps its own clock, advanced by Pump; the engine pumps the main queue once a frame,
// after the waiting routines, with the frame's duration, so the clock follows game time and
// stands still while the application is paused. A notice posted with a delay d is delivered by
// the first pump that brings the clock d seconds past its value when the notice was posted.
class ServiceQueue {
public:
    using Ticket = std::uint64_t;

    // An empty notice is ignored (its ticket cancels nothing).
    Ticket Post(std::function<void()> notice, double delaySeconds = 0.0);
    // False when the notice was already delivered, cancelled or never posted.
    bool Cancel(Ticket ticket);
    // Advances the clock and delivers the notices then due, earliest first and in posting order
    // among equals. Notices posted by those notices wait for a later pump, whatever their delay.
    // A notice that throws is logged as an error; the others are still delivered.
    void Pump(double elapsedSeconds);

    // Called at the start of every Pump, before the due notices are chosen, so that a service
    // collecting answers from the network (once a frame) has its notices delivered by the same
    // pump. Empty for none; returns the poller it replaces.
    std::function<void()> SetPoller(std::function<void()> poll);

    double now() const { return now_; }
    std::size_t pending() const { return notices_.size(); }

    // The current run's queue, which its engine pumps every frame: the one the engine was
    // handed (see RunSystems), else one the run makes and lets go with it, so that a notice left
    // from one run never reaches the next. Throws std::logic_error when no run is going on.
    static ServiceQueue& Main();
    // Makes `queue` the current run's, not owned; null brings back the run's own.
    static void SetMain(ServiceQueue* queue);

private:
    // Calls `call`, logging what it throws as an error after `what`.
    static void Deliver(const std::function<void()>& call, const char* what);

    struct Notice {
        double due;
        std::function<void()> deliver;
    };

    std::map<Ticket, Notice> notices_;
    std::function<void()> poller_;
    Ticket nextTicket_ = 1;
    double now_ = 0.0;
};

}  // namespace zk
