#include "platform/core/Time.h"

#include <cmath>

namespace gh {

int64_t Time::toTicks(double seconds) { return int64_t(std::llround(seconds * double(TicksPerSecond))); }

int Time::beginFrame(int64_t unscaledTicks) {
    ++frameCount_;
    unscaledDeltaTicks_ = unscaledTicks;
    unscaledTicks_ += unscaledTicks;
    // Scaled in double and capped before it is a whole number, so no scale overflows the ticks.
    const double scaled = timeScale_ == 1.0f ? double(unscaledTicks) : double(unscaledTicks) * timeScale_;
    droppedSeconds_ = scaled > double(MaxFrameTicks) ? (scaled - double(MaxFrameTicks)) / double(TicksPerSecond) : 0.0;
    deltaTicks_ = droppedSeconds_ > 0.0 ? MaxFrameTicks
                  : timeScale_ == 1.0f ? unscaledTicks
                                       : int64_t(std::llround(scaled));
    ticks_ += deltaTicks_;
    fixedAccumulator_ += deltaTicks_;
    int steps = int(fixedAccumulator_ / FixedStepTicks);
    fixedAccumulator_ -= int64_t(steps) * FixedStepTicks;
    return steps;
}

}  // namespace gh
