#pragma once
// Paces the windowed loop: each frame starts no sooner than its slot at the frame-rate cap,
// waiting by sleeping, not spinning, and the frame's length is the time measured since the last
// one started (clamped, so a stall never becomes one huge step). With no cap (vsync holds the
// pace, or the player asked for no limit) frames run as they come.
#include <chrono>
#include <cstdint>

namespace gh {

// The time source the pacer reads and sleeps on; tests give it their own.
class PacerClock {
public:
    virtual ~PacerClock() = default;
    virtual std::chrono::steady_clock::time_point now() = 0;
    virtual void sleepUntil(std::chrono::steady_clock::time_point t) = 0;
};

class FramePacer {
public:
    static constexpr double MinFrameSeconds = 1.0 / 1000.0;
    static constexpr double MaxFrameSeconds = 1.0 / 10.0;

    // The player's choice of cap, as saved ("FrameRateCap"): 0 or missing follows the display
    // (vsync where offered, else DefaultCap), -1 is unlimited, otherwise frames a second.
    static constexpr int DefaultCap = 60;
    static int capFor(int setting, bool vsync);

    explicit FramePacer(PacerClock& clock) : clock_(clock) {}
    // Frames a second; 0 paces nothing.
    void setCap(int framesPerSecond);
    int cap() const { return cap_; }
    // Whether frames run without a cap keep to a display's pace: false for good once
    // DoubtFrames of them in a row came faster than FastestDisplay a second (a driver that says
    // it waits for the display and does not), so the loop can fall back on the default cap.
    static constexpr int DoubtFrames = 60;
    static constexpr double FastestDisplay = 300.0;
    bool displayPaceHolds() const { return fastFrames_ < DoubtFrames; }

    // Waits for the next frame's slot and returns the frame's length in seconds; the first
    // frame after start() (or a pause of the loop, as while hidden) is one slot long.
    double nextFrame();
    void start();

private:
    using Clock = std::chrono::steady_clock;
    PacerClock& clock_;
    int cap_ = 0;
    bool started_ = false;
    int fastFrames_ = 0;
    Clock::time_point last_{};
    Clock::time_point slot_{};
};

// The machine's steady clock and a real sleep.
class SystemPacerClock : public PacerClock {
public:
    std::chrono::steady_clock::time_point now() override;
    void sleepUntil(std::chrono::steady_clock::time_point t) override;
};

}  // namespace gh
