// The windowed loop's pace: frames wait for their slot at the cap by sleeping, a slow frame
// does not make the next ones hurry, and the frame length is what was measured.
#include <gtest/gtest.h>

#include <vector>

#include "app/FramePacer.h"

namespace gh {
namespace {

using namespace std::chrono;
using Clock = steady_clock;

// Time moves only when the loop works (work()) or sleeps; sleeps are written down.
class FakeClock : public PacerClock {
public:
    Clock::time_point t{};
    std::vector<double> sleeps;  // seconds slept, one entry per sleep
    Clock::time_point now() override { return t; }
    void sleepUntil(Clock::time_point until) override {
        if (until <= t) return;
        sleeps.push_back(duration<double>(until - t).count());
        t = until;
    }
    void work(double seconds) { t += duration_cast<Clock::duration>(duration<double>(seconds)); }
};

TEST(FramePacer, TheCapComesFromTheSettingAndTheDisplay) {
    struct Case {
        int setting;
        bool vsync;
        int want;
    };
    const Case cases[] = {{0, true, 0},   {0, false, FramePacer::DefaultCap}, {30, true, 30},
                          {120, false, 120}, {-1, false, 0}, {-1, true, 0}};
    for (const Case& c : cases) EXPECT_EQ(FramePacer::capFor(c.setting, c.vsync), c.want) << c.setting << " " << c.vsync;
}

TEST(FramePacer, FramesKeepToTheirSlotsBySleeping) {
    struct Case {
        int cap;
        double work;        // seconds each frame takes
        double wantLength;  // the frame length measured
        bool sleeps;
    };
    const Case cases[] = {
        {60, 0.004, 1.0 / 60.0, true},
        {30, 0.004, 1.0 / 30.0, true},
        {120, 0.004, 1.0 / 120.0, true},
        {60, 0.025, 0.025, false},  // slower than the cap: as fast as it can, no waits
        {0, 0.004, 0.004, false},   // unlimited
    };
    for (const Case& c : cases) {
        FakeClock clock;
        FramePacer pacer(clock);
        pacer.setCap(c.cap);
        pacer.nextFrame();
        for (int i = 0; i < 20; ++i) {
            clock.work(c.work);
            EXPECT_NEAR(pacer.nextFrame(), c.wantLength, 1e-6) << "cap " << c.cap << " frame " << i;
        }
        EXPECT_EQ(!clock.sleeps.empty(), c.sleeps) << "cap " << c.cap;
    }
}

TEST(FramePacer, ASlowFrameDoesNotMakeTheNextOnesHurry) {
    FakeClock clock;
    FramePacer pacer(clock);
    pacer.setCap(60);
    pacer.nextFrame();
    clock.work(0.05);  // a stall of three slots
    EXPECT_NEAR(pacer.nextFrame(), 0.05, 1e-6);
    for (int i = 0; i < 5; ++i) {
        clock.work(0.002);
        EXPECT_NEAR(pacer.nextFrame(), 1.0 / 60.0, 1e-6) << "frame " << i << " after the stall";
    }
}

TEST(FramePacer, LongGapsAreClampedAndARestartIsOneOrdinaryFrame) {
    FakeClock clock;
    FramePacer pacer(clock);
    pacer.setCap(60);
    pacer.nextFrame();
    clock.work(3.0);
    EXPECT_DOUBLE_EQ(pacer.nextFrame(), FramePacer::MaxFrameSeconds);
    clock.work(30.0);  // hidden for half a minute
    pacer.start();
    EXPECT_NEAR(pacer.nextFrame(), 1.0 / 60.0, 1e-9);
}

TEST(FramePacer, ADisplayThatDoesNotHoldThePaceIsNotBelieved) {
    struct Case {
        double work;
        int frames;
        bool holds;
    };
    const Case cases[] = {
        {1.0 / 60.0, 200, true},                        // a 60 Hz display
        {1.0 / 240.0, 200, true},                       // a fast one
        {0.001, FramePacer::DoubtFrames - 1, true},     // a short burst (a loading hitch's aftermath)
        {0.001, FramePacer::DoubtFrames, false},        // a driver that never waits
    };
    for (const Case& c : cases) {
        FakeClock clock;
        FramePacer pacer(clock);
        pacer.setCap(0);
        pacer.nextFrame();
        for (int i = 0; i < c.frames; ++i) {
            clock.work(c.work);
            pacer.nextFrame();
        }
        EXPECT_EQ(pacer.displayPaceHolds(), c.holds) << c.work << " s frames, " << c.frames << " of them";
    }
    // Once doubted, always doubted: slow frames later do not bring the spinning back.
    FakeClock clock;
    FramePacer pacer(clock);
    pacer.nextFrame();
    for (int i = 0; i < FramePacer::DoubtFrames; ++i) {
        clock.work(0.001);
        pacer.nextFrame();
    }
    pacer.setCap(FramePacer::capFor(0, pacer.displayPaceHolds()));
    EXPECT_EQ(pacer.cap(), FramePacer::DefaultCap);
    clock.work(0.02);
    pacer.nextFrame();
    EXPECT_FALSE(pacer.displayPaceHolds());
}

}  // namespace
}  // namespace gh
