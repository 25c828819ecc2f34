#include "Game/StopSignals.h"

#include <csignal>
#include <initializer_list>

namespace Game {

namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void onStopSignal(int signal) {
    g_stopSignal = signal;
}

} // namespace

void StopSignals::install() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted waits return early, so the loop sees the request within a pass.
    action.sa_flags = 0;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        sigaction(signal, &action, nullptr);
    }
}

int StopSignals::requested() {
    return g_stopSignal;
}

void StopSignals::clear() {
    g_stopSignal = 0;
}

} // namespace Game
