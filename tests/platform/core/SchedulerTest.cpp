/*
 * Tests delayed calls (invoke) and coroutine sequences, both of which run on scaled engine time
 * inside Engine::frame. The Timed component records when its calls fire and which sequence steps
 * run; the fixture gives each test a fresh engine and one such component. The tests count in
 * frames of a sixtieth of a second and cover cancelling, frozen time, and stopping when the object
 * is deactivated or removed, including a sequence that stops itself.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Engine.h"

using namespace gh;

namespace {

constexpr int64_t Frame = Time::TicksPerSecond / 60;

class Timed : public Component {
    GH_COMPONENT(Timed)
public:
    int fired = 0;
    // Stays at -1 until the first call, as frame counts start from 0.
    int64_t firedFrame = -1;
    std::vector<std::string> steps;
    void fire() {
        ++fired;
        firedFrame = engine().time().frameCount();
    }
    void other() {}
    // The label is taken by value, so the coroutine holds its own copy across the wait. A
    // reference could outlive the caller's string.
    Sequence waitThenMark(float seconds, std::string label) {
        steps.push_back(label + ".begin");
        co_await wait(seconds);
        steps.push_back(label + ".end@" + std::to_string(engine().time().frameCount()));
    }
    // Stops its own sequences mid-step, by deactivating its object or directly.
    Sequence stopsItself(float waitFirst, bool deactivate) {
        // With no wait, the stop comes inside startSequence itself; with one, it comes while a
        // frame is resuming the sequence.
        if (waitFirst > 0) co_await wait(waitFirst);
        if (deactivate) gameObject().setActive(false);
        else stopAllSequences();
        // Fails if stopping frees the coroutine's frame at once, because this step is still
        // running in it.
        std::string label = "after";  // a local of the running frame, used after the stop
        steps.push_back(label);
        co_await nextFrame();
        steps.push_back("never");
    }
    Sequence frameByFrame() {
        for (int i = 0; i < 3; ++i) {
            steps.push_back("f" + std::to_string(engine().time().frameCount()));
            co_await nextFrame();
        }
    }
};

struct SchedulerTest : ::testing::Test {
    Engine e;
    // Declared after the engine, since members are initialised in order and this one needs the
    // engine to exist.
    Timed& t = e.createObject("t").addComponent<Timed>();
    void frames(int n) {
        for (int i = 0; i < n; ++i) e.frame(Frame);
    }
};

}  // namespace

TEST_F(SchedulerTest, InvokeRunsOnTheFrameItIsDue) {
    t.invoke(&Timed::fire, 5.0f);
    EXPECT_TRUE(t.isInvoking(&Timed::fire));
    EXPECT_FALSE(t.isInvoking(&Timed::other));
    // 5 seconds are 300 frames: nothing may fire in the first 299, and the next frame does it.
    frames(299);
    EXPECT_EQ(t.fired, 0);
    frames(1);
    EXPECT_EQ(t.fired, 1);
    EXPECT_EQ(t.firedFrame, 300);
    EXPECT_FALSE(t.isInvoking(&Timed::fire));
}

TEST_F(SchedulerTest, CancelInvokeStopsOnlyThatMember) {
    t.invoke(&Timed::fire, 1.0f);
    t.invoke(&Timed::other, 1.0f);
    t.cancelInvoke(&Timed::fire);
    EXPECT_FALSE(t.isInvoking(&Timed::fire));
    EXPECT_TRUE(t.isInvoking(&Timed::other));
    frames(120);
    EXPECT_EQ(t.fired, 0);
}

TEST_F(SchedulerTest, InvokeRepeatingAndFrozenTime) {
    // Fires at 0.5 s and 1.0 s, which are frames 30 and 60. The 600 frozen frames add no time, so
    // 30 more frames reach 1.5 s and the third call.
    t.invokeRepeating(&Timed::fire, 0.5f, 0.5f);
    frames(60);
    EXPECT_EQ(t.fired, 2);
    e.time().setTimeScale(0.0f);
    frames(600);
    EXPECT_EQ(t.fired, 2);
    e.time().setTimeScale(1.0f);
    frames(30);
    EXPECT_EQ(t.fired, 3);
}

TEST_F(SchedulerTest, InvokeEndsWithItsObject) {
    t.invoke(&Timed::fire, 0.1f);
    e.destroy(t.gameObject());
    frames(30);  // no crash, nothing runs on the removed component
    EXPECT_TRUE(e.objects().empty());
}

TEST_F(SchedulerTest, SequenceRunsFirstStepAtOnceAndWaitsOnScaledTime) {
    t.startSequence(t.waitThenMark(5.0f, "a"));
    EXPECT_EQ(t.steps, std::vector<std::string>{"a.begin"});
    frames(100);
    e.time().setTimeScale(0.0f);
    frames(1000);
    EXPECT_EQ(t.steps.size(), 1u);
    e.time().setTimeScale(1.0f);
    frames(200);
    // The wait needs 300 frames of running time, 100 before the freeze and 200 after it. The frame
    // count goes on through the 1000 frozen frames, hence 1300.
    EXPECT_EQ(t.steps.back(), "a.end@1300");
}

TEST_F(SchedulerTest, NextFrameResumesOnceAFrame) {
    t.startSequence(t.frameByFrame());
    frames(3);
    // The first step runs inside startSequence at frame 0, the other two in frames 1 and 2; the
    // third frame only ends the loop.
    EXPECT_EQ(t.steps, (std::vector<std::string>{"f0", "f1", "f2"}));
}

TEST_F(SchedulerTest, SequencesEndWithTheirObjectAndStopOnDeactivation) {
    t.startSequence(t.waitThenMark(1.0f, "a"));
    t.gameObject().setActive(false);
    // Activating the object again does not bring back a sequence that deactivation stopped.
    t.gameObject().setActive(true);
    frames(120);
    EXPECT_EQ(t.steps, std::vector<std::string>{"a.begin"});

    t.startSequence(t.waitThenMark(1.0f, "b"));
    e.destroy(t.gameObject());
    frames(120);
    EXPECT_TRUE(e.objects().empty());
}

TEST_F(SchedulerTest, SequenceParametersAreCopies) {
    {
        std::string label = "temp";
        t.startSequence(t.waitThenMark(0.5f, label));
        // The wait is still running when the string is changed and then goes out of scope.
        label = "changed";
    }
    frames(30);
    EXPECT_EQ(t.steps.back(), "temp.end@30");
}

TEST_F(SchedulerTest, SequenceStoppedFromInsideItselfFinishesItsStepOnly) {
    struct Case {
        float waitFirst;
        bool deactivate;
    };
    for (const Case c : {Case{0.0f, false}, Case{0.0f, true}, Case{0.5f, false}, Case{0.5f, true}}) {
        SCOPED_TRACE(testing::Message() << "wait " << c.waitFirst << " deactivate " << c.deactivate);
        t.gameObject().setActive(true);
        t.steps.clear();
        t.startSequence(t.stopsItself(c.waitFirst, c.deactivate));
        // One second, longer than the 0.5 s wait, so a sequence that had not really stopped would
        // have time to write "never".
        frames(60);
        EXPECT_EQ(t.steps, std::vector<std::string>{"after"});
        // The component still runs new sequences.
        t.gameObject().setActive(true);
        t.startSequence(t.frameByFrame());
        frames(3);
        // One "after" plus the three steps of frameByFrame.
        EXPECT_EQ(t.steps.size(), 4u);
    }
}

TEST_F(SchedulerTest, DeactivationStopsTheSequencesOfADisabledComponent) {
    // Disabling only the component keeps its sequences; deactivating the object then stops them.
    t.startSequence(t.frameByFrame());
    t.setEnabled(false);
    frames(1);
    // One step ran at the start and one in the frame after disabling. A third would be due in the
    // frames below, so the count staying at 2 shows that the stop worked.
    EXPECT_EQ(t.steps.size(), 2u);
    t.gameObject().setActive(false);
    frames(3);
    EXPECT_EQ(t.steps.size(), 2u);
}

TEST_F(SchedulerTest, BadTimeScalesFreezeTime) {
    // NaN is tried on its own because comparisons with it are false, so a plain "less than zero"
    // test would let it through.
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        e.time().setTimeScale(bad);
        EXPECT_EQ(e.time().timeScale(), 0.0f);
        const int64_t before = e.time().ticks();
        frames(10);
        EXPECT_EQ(e.time().ticks(), before);
    }
}
