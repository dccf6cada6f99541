/*
 * Counts heap allocations while forty objects each run four endless tweens. It calls advance on
 * the tween service directly, so work done elsewhere in an engine frame stays out of the count.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "support/AllocationCounter.h"

using namespace gh;
using namespace gh::test;

namespace {

class TweenAllocation : public TweenFixture {};

}  // namespace

TEST_F(TweenAllocation, SteppingRunningTweensAllocatesNothing) {
    const std::vector<glm::vec3> route = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 5, 10}};
    std::vector<GameObject*> objs;
    for (int i = 0; i < 40; ++i) {
        GameObject& o = object("Thing");
        Recorder& r = o.addComponent<Recorder>();
        // Each step appends one float through Fill; without the reserve the vector's own growth
        // would be counted.
        r.values.reserve(100000);
        tweens().path(o, route, 3.0f).orientToPath().repeat(Tweens::Forever);
        tweens().value(o, 0.0f, 1.0f, 0.7f).pingPong().repeat(Tweens::Forever).onUpdate(&r, &Recorder::Fill);
        tweens().rotateTo(o, glm::vec3(0, 0, 20), 0.5f, TweenSpace::Local).pingPong().repeat(Tweens::Forever);
        tweens().scale(o, glm::vec3(2.0f), 0.9f).pingPong().repeat(Tweens::Forever).ease(Ease::OutBounce);
        objs.push_back(&o);
    }
    // A few tweens that end during the measured steps, freeing their places.
    for (int i = 0; i < 10; ++i) tweens().moveAxis(*objs[size_t(i)], TweenAxis::Y, 3.0f, 0.1f);
    const int64_t frame = Time::TicksPerSecond / 60;
    // One step before counting keeps first-step setup out of the measurement.
    tweens().advance(frame, frame);

    const long made = AllocationCounter::during([&] {
        // 600 steps are 10 s, so the 3 s paths restart several times and the 0.1 s moves end early
        // on.
        for (int i = 0; i < 600; ++i) tweens().advance(frame, frame);
    });
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(tweens().isTweening(*objs[0]));
    EXPECT_GT(objs[0]->getComponent<Recorder>()->values.size(), 600u);
}
