#pragma once

namespace zk {

// Turns the signals that ask a program to stop (SIGTERM, SIGHUP: the session ends; SIGINT) into
// a request the frame loops read (RunOptions::Finished), so that the run ends as when the player
// quits: the quit handlers run and the store is saved. Only the first signal is caught: a second
// one ends the program at once, should the loop not get to its end. The handlers are set while
// an object lives, and those before are put back after.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked the run to stop; 0 while none has.
    static int received();
};

}  // namespace zk
