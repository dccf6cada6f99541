#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "TweenFixture.h"

// Counts heap allocations while a test has counting switched on.
namespace {
std::atomic<bool> counting{false};
std::atomic<int> allocations{0};
}  // namespace

void* operator new(std::size_t n) {
    if (counting) ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
    tweens().advance(frame, frame);

    allocations = 0;
    counting = true;
    for (int i = 0; i < 600; ++i) tweens().advance(frame, frame);
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_TRUE(tweens().isTweening(*objs[0]));
    EXPECT_GT(objs[0]->getComponent<Recorder>()->values.size(), 600u);
}
