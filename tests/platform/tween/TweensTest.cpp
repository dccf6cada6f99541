/*
 * Drives tweens on a stepped clock and checks what they leave on transforms and what they report
 * through callbacks. A test makes objects with the fixture, starts tweens through tweens(), sets
 * options on the returned handle, advances time with run(seconds), then reads positions, scales or
 * a Recorder. The Recorder is a component that keeps the values, the completion count and an event
 * log, so calls can be counted and put in order. Time moves at 60 frames a second, so half a
 * second is 30 updates. Options are set before the next run, and destroyed objects leave at the
 * end of a frame.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"

using namespace gh;
using namespace gh::test;

namespace {

class TweensTest : public TweenFixture {};

// Moves back and forth between x = +1 and x = -1, each leg started from the last one's completion.
class Shuttle : public Component {
    GH_COMPONENT(Shuttle)
public:
    // Counts legs started, not legs finished, because leg() raises it before the tween has moved.
    int legs = 0;
    void Forth() { leg(1.0f, &Shuttle::Back); }
    void Back() { leg(-1.0f, &Shuttle::Forth); }

private:
    // Forth and Back pass each other as next, so each completion starts the opposite leg and the
    // chain never ends by itself.
    void leg(float x, void (Shuttle::*next)()) {
        ++legs;
        // No start value is given: a leg begins wherever the object is, so the first one covers 1
        // unit (0 to 1) and the later ones 2.
        engine().tweens().moveAxis(gameObject(), TweenAxis::X, x, 1.0f).onComplete(this, next);
    }
};

}  // namespace

TEST_F(TweensTest, MoveFollowsItsCurveOverTime) {
    struct Case {
        Ease curve;
        double at;
        float x;
    };
    // The expected x is 10 times the curve at t = at / 2. For InQuad at 0.5 s, t is 0.25 and 0.25
    // squared times 10 is 0.625. OutBack is checked just at the end, where it must have settled on
    // the target after its overshoot.
    const Case cases[] = {
        {Ease::Linear, 0.0, 0.0f},  {Ease::Linear, 0.5, 2.5f},  {Ease::Linear, 1.0, 5.0f},
        {Ease::Linear, 2.0, 10.0f}, {Ease::InQuad, 0.0, 0.0f},  {Ease::InQuad, 0.5, 0.625f},
        {Ease::InQuad, 1.0, 2.5f},  {Ease::InQuad, 2.0, 10.0f}, {Ease::OutBack, 2.0, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.curve) << " at " << c.at);
        GameObject& box = object();
        box.transform().setPosition({0, 1, 2});
        tweens().move(box, {10, 1, 2}, 2.0f).ease(c.curve);
        run(c.at);
        EXPECT_NEAR(box.transform().position().x, c.x, 1e-4f);
        // Start and target share y = 1, so the curve must leave that axis alone at every sampled
        // time.
        EXPECT_FLOAT_EQ(box.transform().position().y, 1.0f);
        // Removal waits for the end of a frame, so one more frame is run to clear this box before
        // the next case makes its own.
        engine.destroy(box);
        run(1.0 / 60);
    }
}

TEST_F(TweensTest, DelayWaitsAndTheMoveStartsFromWhereTheObjectIsThen) {
    GameObject& box = object();
    TweenHandle h = tweens().move(box, {10, 0, 0}, 1.0f).delay(0.5f);
    run(0.25);
    box.transform().setPosition({4, 0, 0});  // moved by someone else while the tween waits
    // This brings the clock to 0.5 s, just the end of the delay, so the box must still be where it
    // was put.
    run(0.25);
    EXPECT_FLOAT_EQ(box.transform().position().x, 4.0f);
    run(0.5);
    // Halfway from 4 to 10 is 7. A start position taken when the tween was created would give 5
    // here.
    EXPECT_NEAR(box.transform().position().x, 7.0f, 1e-4f);
    run(0.5);
    EXPECT_FLOAT_EQ(box.transform().position().x, 10.0f);
    EXPECT_FALSE(h.running());
}

TEST_F(TweensTest, ValueTweenUpdatesEveryFrameEndsOnExactlyItsTargetThenCompletesOnce) {
    std::vector<std::string> events;
    GameObject& screen = object("Loading");
    Recorder& r = screen.addComponent<Recorder>();
    r.events = &events;
    tweens().value(screen, 0.0f, 1.0f, 2.0f).onUpdate(&r, &Recorder::Fill).onComplete(&r, &Recorder::Done);
    run(2.0);
    // Two seconds at 60 frames a second give one update per frame. This is an ASSERT because the
    // indexes below rely on the count.
    ASSERT_EQ(r.values.size(), 120u);
    // Compared exactly: the last update must carry the target itself, not a sum of frame times
    // that lands close to it.
    EXPECT_EQ(r.values.back(), 1.0f);
    // The frame before the last is still short of the target, so the end is not reached early.
    EXPECT_LT(r.values[118], 1.0f);
    EXPECT_NEAR(r.values[59], 0.5f, 1e-5f);
    EXPECT_EQ(r.completions, 1);
    EXPECT_EQ(events.back(), "complete");
    // The final value is delivered before the completion, so a completion handler can count on the
    // target having been applied.
    EXPECT_EQ(events[events.size() - 2], "update");
    run(1.0);
    EXPECT_EQ(r.completions, 1);
    EXPECT_EQ(r.values.size(), 120u);
}

TEST_F(TweensTest, LoopsAndPingPong) {
    struct Case {
        const char* name;
        int passes;
        bool pingPong;
        double at;
        float value;
        bool completed;
    };
    // The number given to repeat is the total of passes, and a ping-pong's way back is a pass of
    // its own. At 1.25 s the second pass is 0.25 in, so the value is 1 - 0.25 = 0.75. At 10.25 s
    // ten passes are done and the next runs forward; at 11.25 s eleven are done and it runs
    // backward. Two ping-pong passes therefore complete at 0, not at the target.
    const Case cases[] = {
        {"one pass", 1, false, 0.5, 0.5f, false},
        {"three passes, second under way", 3, false, 1.5, 0.5f, false},
        {"three passes, done", 3, false, 3.0, 1.0f, true},
        {"ping-pong, on the way back", 2, true, 1.25, 0.75f, false},
        {"ping-pong, back at the start", 2, true, 2.0, 0.0f, true},
        {"ping-pong without end, forward pass", Tweens::Forever, true, 10.25, 0.25f, false},
        {"ping-pong without end, backward pass", Tweens::Forever, true, 11.25, 0.75f, false},
        {"loop without end restarts each pass", Tweens::Forever, false, 7.75, 0.75f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& obj = object();
        Recorder& r = obj.addComponent<Recorder>();
        TweenHandle h = tweens().value(obj, 0.0f, 1.0f, 1.0f).repeat(c.passes);
        if (c.pingPong) h.pingPong();
        h.onUpdate(&r, &Recorder::Fill).onComplete(&r, &Recorder::Done);
        run(c.at);
        // Guards the back() call below, which is undefined on an empty vector.
        ASSERT_FALSE(r.values.empty());
        EXPECT_NEAR(r.values.back(), c.value, 1e-4f);
        EXPECT_EQ(r.completions, c.completed ? 1 : 0);
        EXPECT_EQ(h.running(), !c.completed);
        engine.destroy(obj);
        run(1.0 / 60);
    }
}

TEST_F(TweensTest, EndlessScalePulseKeepsGoingBetweenItsTwoSizes) {
    GameObject& button = object("Level3");
    tweens().scale(button, {1.01f, 1.01f, 1.0f}, 0.9f).pingPong().repeat(Tweens::Forever);
    run(0.45);
    EXPECT_NEAR(button.transform().localScale().x, 1.005f, 1e-5f);
    run(0.45);
    EXPECT_NEAR(button.transform().localScale().y, 1.01f, 1e-5f);
    run(0.9);
    EXPECT_NEAR(button.transform().localScale().x, 1.0f, 1e-5f);
    // Sixty more passes and a half: after 54 s of looping the phase must not have drifted, so the
    // scale is again midway between 1 and 1.01.
    run(60.0 * 0.9 + 0.45);
    EXPECT_NEAR(button.transform().localScale().x, 1.005f, 1e-5f);
    EXPECT_FLOAT_EQ(button.transform().localScale().z, 1.0f);
    EXPECT_TRUE(tweens().isTweening(button));
}

TEST_F(TweensTest, TweenOfARemovedObjectEndsWithoutAnyCall) {
    GameObject& watcher = object("Watcher");
    // The recorder sits on another object and outlives the zombie, so silence can come just from
    // the end of the tweened object, not from a lost receiver.
    Recorder& r = watcher.addComponent<Recorder>();
    GameObject& zombie = object("Zombie");
    TweenHandle h =
        tweens().value(zombie, 0.0f, 1.0f, 1.0f).onUpdate(&r, &Recorder::Fill).onComplete(&r, &Recorder::Done);
    run(0.5);
    const size_t updates = r.values.size();
    engine.destroy(zombie);
    run(1.0);
    // Equality allows not even one more update in the frame that removes the object.
    EXPECT_EQ(r.values.size(), updates);
    EXPECT_EQ(r.completions, 0);
    EXPECT_FALSE(h.running());
}

TEST_F(TweensTest, ObjectQueuedForRemovalThisFrameGetsNoMoreCalls) {
    std::vector<std::string> events;  // outlives the recorder, which goes with its object
    GameObject& zombie = object("Zombie");
    Recorder& r = zombie.addComponent<Recorder>();
    r.events = &events;
    // The tween lasts a single frame, so without the removal this one step would bring both an
    // update and the completion.
    tweens().value(zombie, 0.0f, 1.0f, 1.0f / 60).onUpdate(&r, &Recorder::Fill).onComplete(&r, &Recorder::Done);
    engine.destroy(zombie);  // goes at the end of the frame; the tween step comes before that
    run(1.0 / 60);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweensTest, CallsToARemovedComponentAreDroppedWhileTheObjectStillMoves) {
    std::vector<std::string> events;
    GameObject& box = object();
    Recorder& r = box.addComponent<Recorder>();
    r.events = &events;
    tweens().move(box, {1, 0, 0}, 1.0f).onUpdate(&r, &Recorder::Fill).onComplete(&r, &Recorder::Done);
    run(0.5);
    const size_t seen = events.size();
    ASSERT_EQ(seen, 30u);
    engine.destroy(r);  // gone at the end of this frame, like any removal
    run(1.0 / 60);
    ASSERT_EQ(box.getComponent<Recorder>(), nullptr);
    const size_t seenBeforeRemoval = events.size();
    // The update of the removal frame may or may not arrive; either is accepted, but nothing after
    // it.
    EXPECT_LE(seenBeforeRemoval, seen + 1);
    run(0.5);
    EXPECT_EQ(events.size(), seenBeforeRemoval);
    EXPECT_FLOAT_EQ(box.transform().position().x, 1.0f);
}

TEST_F(TweensTest, FrozenAtTimeScaleZeroUnlessOnUnscaledTime) {
    GameObject& scaled = object("Orbit");
    GameObject& unscaled = object("Panel");
    tweens().moveAxis(scaled, TweenAxis::X, 10.0f, 1.0f);
    tweens().moveAxis(unscaled, TweenAxis::X, 10.0f, 1.0f).unscaledTime();
    // Set after both tweens have started, so a change of scale must reach tweens already under
    // way.
    engine.time().setTimeScale(0.0f);
    run(0.5);
    EXPECT_FLOAT_EQ(scaled.transform().position().x, 0.0f);
    EXPECT_NEAR(unscaled.transform().position().x, 5.0f, 1e-4f);
    engine.time().setTimeScale(0.5f);
    run(0.5);
    // Half a second at scale 0.5 is 0.25 s of game time, a quarter of the way to 10. The unscaled
    // tween has had its full second.
    EXPECT_NEAR(scaled.transform().position().x, 2.5f, 1e-4f);
    EXPECT_FLOAT_EQ(unscaled.transform().position().x, 10.0f);
}

TEST_F(TweensTest, DelayAlsoWaitsOnGameTime) {
    GameObject& cam = object("OrbitCam");
    tweens().moveAxis(cam, TweenAxis::X, 1.0f, 1.0f).delay(0.8f);
    engine.time().setTimeScale(0.0f);
    // None of these five frozen seconds may count towards the 0.8 s delay.
    run(5.0);
    engine.time().setTimeScale(1.0f);
    run(0.8);
    EXPECT_FLOAT_EQ(cam.transform().position().x, 0.0f);
    run(0.5);
    EXPECT_NEAR(cam.transform().position().x, 0.5f, 1e-4f);
}

TEST_F(TweensTest, CancelByIdOrByObjectStopsOnlyThoseWithoutCompletion) {
    GameObject& a = object("A");
    GameObject& b = object("B");
    Recorder& r = b.addComponent<Recorder>();
    // Three tweens report to this one recorder, and the fourth has no callback. The single
    // completion expected at the end can then come just from bx.
    TweenHandle ax = tweens().moveAxis(a, TweenAxis::X, 10.0f, 1.0f).onComplete(&r, &Recorder::Done);
    tweens().moveAxis(a, TweenAxis::Y, 10.0f, 1.0f).onComplete(&r, &Recorder::Done);
    TweenHandle bx = tweens().moveAxis(b, TweenAxis::X, 10.0f, 1.0f).onComplete(&r, &Recorder::Done);
    TweenHandle by = tweens().moveAxis(b, TweenAxis::Y, 10.0f, 1.0f);
    run(0.5);
    tweens().cancel(a);
    by.cancel();
    run(0.5);
    // Cancelling leaves the value where it was at 0.5 s; it neither snaps to the target nor goes
    // back.
    EXPECT_NEAR(a.transform().position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(a.transform().position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(b.transform().position().y, 5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(b.transform().position().x, 10.0f);
    EXPECT_FALSE(tweens().isTweening(a));
    EXPECT_FALSE(ax.running());
    EXPECT_FALSE(bx.running());
    EXPECT_EQ(r.completions, 1);
}

TEST_F(TweensTest, HandleOfAnEndedTweenNeverReachesTheTweenThatReusesItsPlace) {
    GameObject& box = object();
    TweenHandle old = tweens().moveAxis(box, TweenAxis::X, 1.0f, 0.5f);
    run(1.0);
    ASSERT_FALSE(old.running());
    TweenHandle next = tweens().moveAxis(box, TweenAxis::X, 0.0f, 1.0f);
    old.cancel();
    // If these reached the new tween, the 5 s delay would keep x at 1 and the endless repeat would
    // keep it running, so the checks below would fail.
    old.delay(5.0f).repeat(Tweens::Forever);
    EXPECT_TRUE(next.running());
    run(1.0);
    EXPECT_FLOAT_EQ(box.transform().position().x, 0.0f);
    EXPECT_FALSE(next.running());
}

TEST_F(TweensTest, PausedTweenKeepsItsPlaceUntilResumed) {
    GameObject& model = object("Truck2");
    Recorder& r = model.addComponent<Recorder>();
    tweens().moveAxis(model, TweenAxis::X, 50.0f, 1.0f).onUpdate(&r, &Recorder::Fill);
    run(0.5);
    tweens().setPaused(model, true);
    const size_t updates = r.values.size();
    // Longer than the whole tween, so a pause that merely hid the progress would show up as a
    // finished move after resuming.
    run(2.0);
    EXPECT_NEAR(model.transform().position().x, 25.0f, 1e-3f);
    EXPECT_EQ(r.values.size(), updates);
    EXPECT_TRUE(tweens().isTweening(model));
    tweens().setPaused(model, false);
    run(0.5);
    EXPECT_FLOAT_EQ(model.transform().position().x, 50.0f);
}

TEST_F(TweensTest, CompletionMayStartTheNextTweenWithoutLosingTime) {
    GameObject& flyer = object("Flyer");
    Shuttle& s = flyer.addComponent<Shuttle>();
    s.Forth();
    // Legs end at 1, 2, 3 and 4 s, at x = 1, -1, 1 and -1. A frame lost at each handover would
    // leave the fourth leg unfinished here.
    run(4.0);
    EXPECT_EQ(s.legs, 5);  // four legs done, the fifth just started
    EXPECT_FLOAT_EQ(flyer.transform().position().x, -1.0f);
    run(0.5);
    EXPECT_NEAR(flyer.transform().position().x, 0.0f, 1e-4f);
}

TEST_F(TweensTest, TheLaterOfTwoTweensOnTheSameValueWins) {
    // Two finished tweens leave free places, so the later tween gets the lower one.
    GameObject& scratch = object("Scratch");
    tweens().moveAxis(scratch, TweenAxis::X, 1.0f, 0.1f);
    tweens().moveAxis(scratch, TweenAxis::Z, 1.0f, 0.1f);
    run(0.5);

    GameObject& pop = object("PopText");
    tweens().moveAxis(pop, TweenAxis::Y, 350.0f, 0.8f, TweenSpace::Local);
    run(0.4);
    // The first tween is at 175 by now and keeps running, so two tweens write y from here on.
    pop.transform().setLocalPosition(glm::vec3(0.0f));  // a second kill restarts the pop-up
    tweens().moveAxis(pop, TweenAxis::Y, 350.0f, 0.8f, TweenSpace::Local);
    run(0.2);
    // The second tween is a quarter through, 350 / 4 = 87.5. The first would put y at 262.5, so
    // the order of writing must follow the start order, not the place.
    EXPECT_NEAR(pop.transform().localPosition().y, 87.5f, 1e-3f);
}

TEST_F(TweensTest, BadTimingIsReportedAndReadsAsNone) {
    GameObject& box = object();
    Recorder& r = box.addComponent<Recorder>();
    tweens().moveAxis(box, TweenAxis::X, 3.0f, -1.0f).delay(std::nanf("")).onComplete(&r, &Recorder::Done);
    // With both times read as 0, one frame is enough to reach the target and complete.
    run(1.0 / 60);
    EXPECT_TRUE(logged("tween duration -1 on Box: using 0"));
    EXPECT_TRUE(logged("tween delay nan on Box: using 0"));
    EXPECT_FLOAT_EQ(box.transform().position().x, 3.0f);
    EXPECT_EQ(r.completions, 1);
}
