#pragma once
// Ctrl-C and SIGTERM ask a headless run to stop after its frame, so it still writes its
// recording and its last line, as closing the window does; a second one ends it at once.
namespace gh {

class StopSignals {
public:
    static void install();
    // The signal that asked for the stop, or 0.
    static int received();
};

}  // namespace gh
