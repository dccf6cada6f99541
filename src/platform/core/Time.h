#pragma once
// Frame time, scaled and unscaled, counted in whole ticks so long waits end on exact frames.
#include <cstdint>

namespace gh {

class Time {
public:
    static constexpr int64_t TicksPerSecond = 720000;
    static constexpr int64_t FixedStepTicks = TicksPerSecond / 60;
    // A frame runs at most this many physics steps; game time past them is dropped, so a stall
    // or a doctored recording's frame of days never becomes millions of steps in one frame.
    static constexpr int MaxStepsPerFrame = 10;
    static constexpr int64_t MaxFrameTicks = MaxStepsPerFrame * FixedStepTicks;

    static int64_t toTicks(double seconds);
    static double toSeconds(int64_t ticks) { return double(ticks) / double(TicksPerSecond); }

    float deltaTime() const { return float(toSeconds(deltaTicks_)); }
    float unscaledDeltaTime() const { return float(toSeconds(unscaledDeltaTicks_)); }
    float fixedDeltaTime() const { return float(toSeconds(FixedStepTicks)); }
    float timeScale() const { return timeScale_; }
    // Negative or not-a-number scales freeze time rather than run it backwards or undefined.
    void setTimeScale(float s) { timeScale_ = s > 0 ? s : 0.0f; }
    // Scaled game time up to the end of the current frame.
    double time() const { return toSeconds(ticks_); }
    double unscaledTime() const { return toSeconds(unscaledTicks_); }
    int64_t ticks() const { return ticks_; }
    int64_t unscaledTicks() const { return unscaledTicks_; }
    int64_t deltaTicks() const { return deltaTicks_; }
    int64_t unscaledDeltaTicks() const { return unscaledDeltaTicks_; }
    int64_t frameCount() const { return frameCount_; }

    // Starts a frame that lasts the given unscaled ticks; returns the fixed physics steps now due.
    int beginFrame(int64_t unscaledTicks);
    // Scaled game time the current frame dropped past MaxFrameTicks (0 for an ordinary frame).
    double droppedSeconds() const { return droppedSeconds_; }

private:
    int64_t ticks_ = 0;
    int64_t unscaledTicks_ = 0;
    int64_t deltaTicks_ = 0;
    int64_t unscaledDeltaTicks_ = 0;
    int64_t fixedAccumulator_ = 0;
    int64_t frameCount_ = 0;
    float timeScale_ = 1.0f;
    double droppedSeconds_ = 0.0;
};

}  // namespace gh
