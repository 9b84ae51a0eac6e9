#include "Engine/Platform/StopSignals.h"

#include <csignal>
#include <iterator>

namespace zk {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Process-wide: signals are the process's. The signal received (a handler can reach nothing
// but a variable), and the handlers found, put back as the object goes.
volatile std::sig_atomic_t receivedSignal = 0;
struct sigaction previous[std::size(kSignals)];

extern "C" void NoteStop(int signal) { receivedSignal = signal; }

}  // namespace

StopSignals::StopSignals() {
    receivedSignal = 0;
    struct sigaction action {};
    action.sa_handler = NoteStop;
    sigemptyset(&action.sa_mask);
    // The first signal asks; the handler is then the default again, so a second one ends it.
    action.sa_flags = SA_RESETHAND;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        ::sigaction(kSignals[i], &action, &previous[i]);
    }
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        ::sigaction(kSignals[i], &previous[i], nullptr);
    }
}

int StopSignals::received() { return receivedSignal; }

}  // namespace zk
