#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <new>

#include "autopilot/TargetMotion.h"

using namespace gh;

namespace {

constexpr float Frame = 1.0f / 60.0f;

// A target seen for two seconds of frames, stepping `step` m each frame from `from`.
TargetMotion watched(const AutopilotSettings& settings, const Object& target, glm::vec3 from, glm::vec3 step) {
    TargetMotion m(settings);
    for (int i = 0; i < 120; ++i) m.see(target, from + step * float(i), Frame);
    return m;
}

}  // namespace

TEST(TargetMotion, MeetsAMovingTargetAheadOfWhereItIs) {
    const AutopilotSettings settings;
    const Object target;
    struct Case {
        const char* what;
        glm::vec3 step;     // m a frame
        glm::vec3 truck;    // where the truck looks from
        glm::vec3 want;     // where to meet it
    };
    // It is last seen at 119 steps from the origin.
    const float lead = settings.leadSeconds;
    const Case cases[] = {
        {"standing: where it stands", {0, 0, 0}, {0, 0, 40}, {0, 0, 0}},
        {"running 6 m/s across, far: the longest lead ahead", {0.1f, 0, 0}, {11.9f, 0, 40}, {11.9f + 6 * lead, 0, 0}},
        {"the same, near: a shorter lead", {0.1f, 0, 0}, {11.9f, 0, 4}, {11.9f + 6 * 4 / settings.cruiseMetresPerSecond, 0, 0}},
    };
    for (const Case& c : cases) {
        const glm::vec3 got = watched(settings, target, {0, 0, 0}, c.step).meet(c.truck);
        EXPECT_LT(glm::distance(got, c.want), 0.1f) << c.what << ": " << got.x << "," << got.z;
    }
}

TEST(TargetMotion, AJumpOrAnotherTargetIsNoMotion) {
    const AutopilotSettings settings;
    const Object one, another;
    // Standing still, then put back on its feet 30 m off in one frame.
    TargetMotion jumped = watched(settings, one, {0, 0, 0}, {0, 0, 0});
    jumped.see(one, {30, 0, 0}, Frame);
    EXPECT_LT(glm::distance(jumped.meet({30, 0, 40}), glm::vec3(30, 0, 0)), 0.1f);
    // Running, then the truck drives at another standing where the first would be by now.
    TargetMotion changed = watched(settings, one, {0, 0, 0}, {0.1f, 0, 0});
    changed.see(another, {12, 0, 0}, Frame);
    EXPECT_LT(glm::distance(changed.meet({12, 0, 40}), glm::vec3(12, 0, 0)), 0.1f);
}

TEST(TargetMotion, ATargetMadeWhereAGoneOneStoodIsAnotherTarget) {
    // The heap hands a new zombie the place of one just killed: it must not inherit its run.
    const AutopilotSettings settings;
    alignas(Object) unsigned char place[sizeof(Object)];
    Object* gone = new (place) Object;
    TargetMotion m = watched(settings, *gone, {0, 0, 0}, {0.1f, 0, 0});
    gone->~Object();
    Object* next = new (place) Object;
    m.see(*next, {12, 0, 0}, Frame);
    EXPECT_LT(glm::distance(m.meet({12, 0, 40}), glm::vec3(12, 0, 0)), 0.1f);
    next->~Object();
}
