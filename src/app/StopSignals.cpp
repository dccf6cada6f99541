#include "app/StopSignals.h"

#include <csignal>

namespace gh {

namespace {

volatile std::sig_atomic_t stopSignal = 0;

// Either signal after the first ends the run at once.
void noteStop(int signal) {
    stopSignal = signal;
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

}  // namespace

void StopSignals::install() {
    struct sigaction action {};
    action.sa_handler = noteStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int StopSignals::received() { return stopSignal; }

}  // namespace gh
