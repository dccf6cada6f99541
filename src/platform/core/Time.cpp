/*
 * Turns real frame time into scaled time and counts the fixed steps it covers, carrying what is
 * left over into later frames.
 */
#include "platform/core/Time.h"

#include <cmath>

namespace gh {

int64_t Time::toTicks(double seconds) { return int64_t(std::llround(seconds * double(TicksPerSecond))); }

int Time::beginFrame(int64_t unscaledTicks) {
    ++frameCount_;
    unscaledDeltaTicks_ = unscaledTicks;
    unscaledTicks_ += unscaledTicks;
    deltaTicks_ = timeScale_ == 1.0f ? unscaledTicks : int64_t(std::llround(double(unscaledTicks) * timeScale_));
    ticks_ += deltaTicks_;
    fixedAccumulator_ += deltaTicks_;
    // Example: 30000 ticks give 2 steps of 12000 and leave 6000.
    int steps = int(fixedAccumulator_ / FixedStepTicks);
    fixedAccumulator_ -= int64_t(steps) * FixedStepTicks;
    return steps;
}

}  // namespace gh
