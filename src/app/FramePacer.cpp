#include "app/FramePacer.h"

#include <algorithm>
#include <thread>

namespace gh {

int FramePacer::capFor(int setting, bool vsync) {
    if (setting < 0) return 0;
    if (setting > 0) return setting;
    return vsync ? 0 : DefaultCap;
}

void FramePacer::setCap(int framesPerSecond) {
    cap_ = std::max(0, framesPerSecond);
    started_ = false;  // the next frame starts the new pace afresh
}

void FramePacer::start() { started_ = false; }

double FramePacer::nextFrame() {
    const auto period = cap_ > 0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / cap_))
                                 : Clock::duration::zero();
    if (!started_) {
        started_ = true;
        last_ = clock_.now();
        slot_ = last_ + period;
        return std::clamp(cap_ > 0 ? 1.0 / cap_ : 1.0 / DefaultCap, MinFrameSeconds, MaxFrameSeconds);
    }
    if (cap_ > 0) {
        if (clock_.now() < slot_) clock_.sleepUntil(slot_);
        // Slots follow one another, so the average rate holds; after a frame that ran past its
        // next slot the pace starts again from now, rather than hurrying to catch up.
        slot_ += period;
        if (slot_ < clock_.now()) slot_ = clock_.now() + period;
    }
    const Clock::time_point now = clock_.now();
    const double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    if (cap_ == 0 && displayPaceHolds()) fastFrames_ = seconds < 1.0 / FastestDisplay ? fastFrames_ + 1 : 0;
    return std::clamp(seconds, MinFrameSeconds, MaxFrameSeconds);
}

std::chrono::steady_clock::time_point SystemPacerClock::now() { return std::chrono::steady_clock::now(); }

void SystemPacerClock::sleepUntil(std::chrono::steady_clock::time_point t) { std::this_thread::sleep_until(t); }

}  // namespace gh
