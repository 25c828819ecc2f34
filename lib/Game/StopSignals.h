#pragma once

namespace Game {

// A logout, a shutdown or Ctrl+C asks the program to end: SIGTERM, SIGHUP and SIGINT only set
// a flag, which the main loop reads once a pass and then ends as a closed window does, so the
// program leaves the normal way and saves what it saves at its end.
class StopSignals {
public:
    // Takes the three signals from now on; their earlier handlers are not called.
    static void install();
    // The signal that asked to stop, or 0.
    static int requested();
    // Forgets a request (for a program that runs its loop again).
    static void clear();
};

} // namespace Game
