#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <memory>
#include <vector>

#include "TestEngine.h"
#include "platform/core/Engine.h"
#include "platform/tween/Tweens.h"
#include "truck/waypointscript.h"

namespace {

constexpr int64_t Frame = gh::Time::TicksPerSecond / 60;

// An angle in degrees folded into 0..360.
float wrapped(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0.0f ? d + 360.0f : d;
}

// A flyer over a straight row of waypoints 50 m apart, every waypoint banked by roll.
struct Flight {
    explicit Flight(int points, float roll = 0.0f, bool withChild = true) {
        gh::test::setUpEngine(e, {gh::ServiceSlot::Tweens});
        for (int i = 0; i < points; ++i) {
            gh::GameObject& p = e.createObject("Waypoint");
            p.transform().setPosition({50.0f * float(i), 40.0f, 0.0f});
            p.transform().setEulerAngles({0.0f, 0.0f, roll});
            route.push_back(&p);
        }
        plane = &e.createObject("Plane");
        plane->transform().setPosition({-60.0f, 40.0f, 0.0f});  // away from the first waypoint
        if (withChild) {
            body = &e.createObject("Body");
            body->transform().setParent(&plane->transform(), false);
        }
        fly = &plane->addComponent<waypointscript>();
        for (gh::GameObject* p : route) fly->wayPoints.emplace_back(*p);
        if (body) fly->Child = *body;
        fly->Patrolspeed = 10.0f;
    }
    void seconds(double s) {
        for (int64_t n = gh::Time::toTicks(s) / Frame; n > 0; --n) e.frame(Frame);
    }
    glm::vec3 at() const { return plane->transform().position(); }
    float distanceTo(int i) const { return glm::distance(at(), route[i]->transform().position()); }
    float bodyRoll() const { return wrapped(body->transform().localEulerAngles().z); }
    int logged(const std::string& line) {
        int n = 0;
        for (const gh::LogLine& l : e.log().lines()) n += l.text == line;
        return n;
    }

    gh::Engine e;
    std::vector<gh::GameObject*> route;
    gh::GameObject* plane = nullptr;
    gh::GameObject* body = nullptr;
    waypointscript* fly = nullptr;
};

}  // namespace

TEST(Waypointscript, AFlyerThatDoesNotLoopStaysAtItsLastWaypointAndKeepsTurning) {
    Flight f(3);
    f.seconds(10.5);
    EXPECT_LT(f.distanceTo(2), 1e-3f);
    // Reaching the last waypoint wraps the target round to the first, behind the flyer.
    EXPECT_EQ(f.fly->currentWaypoint(), 0);
    const glm::vec3 back = glm::normalize(f.route[0]->transform().position() - f.at());
    const float facingBefore = glm::dot(f.plane->transform().forward(), back);
    f.seconds(6);
    EXPECT_LT(f.distanceTo(2), 1e-3f);
    EXPECT_GT(glm::dot(f.plane->transform().forward(), back), facingBefore + 0.1f);
    EXPECT_EQ(f.fly->loopcount, 0);
    EXPECT_EQ(f.logged("Finsihed loops 1"), 0);
}

TEST(Waypointscript, TheDelayHoldsOnlyTheFirstPass) {
    Flight f(3);
    f.fly->isLoop = true;
    f.fly->delayTime = 3.0f;
    f.seconds(2.9);
    EXPECT_LT(glm::distance(f.at(), glm::vec3(-60.0f, 40.0f, 0.0f)), 1e-3f);  // still waiting
    f.seconds(0.2);
    EXPECT_LT(f.distanceTo(0), 2.0f);  // on its way from the first waypoint
    f.seconds(9.9);  // the first pass ends at 13 s
    EXPECT_EQ(f.fly->loopcount, 1);
    EXPECT_EQ(f.fly->delayTime, 0.0f);
    EXPECT_EQ(f.logged("Finsihed loops 1"), 1);
    f.seconds(1.0);  // the second pass is under way at once: 10 % of 100 m
    EXPECT_NEAR(f.at().x, 10.0f, 1.5f);
    f.seconds(10.0);
    EXPECT_EQ(f.fly->loopcount, 2);
    EXPECT_EQ(f.logged("Finsihed loops 2"), 1);
}

TEST(Waypointscript, ReachingTheLastWaypointMakesTheFirstTheTarget) {
    Flight f(4);
    std::vector<int> seen{f.fly->currentWaypoint()};
    for (int frame = 0; frame < 16 * 60; ++frame) {
        f.e.frame(Frame);
        if (seen.back() != f.fly->currentWaypoint()) seen.push_back(f.fly->currentWaypoint());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0}));
}

TEST(Waypointscript, TheChildBanksToTheRollOnStartAndToItsMirrorLater) {
    struct Case {
        float roll, onStart, later;
    };
    const Case cases[] = {{30.0f, 30.0f, 330.0f}, {-45.0f, 315.0f, 45.0f}, {0.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        Flight f(3, c.roll);
        f.fly->delayTime = 6.0f;  // the start bank has time to finish before the first waypoint
        f.fly->Patrolspeed = 20.0f;  // and the next bank before the second
        f.seconds(5.5);
        EXPECT_NEAR(wrapped(f.bodyRoll() - c.onStart + 180.0f), 180.0f, 0.05f);
        f.seconds(6.0);  // at the first waypoint at 6 s, banking towards the second
        EXPECT_NEAR(wrapped(f.bodyRoll() - c.later + 180.0f), 180.0f, 0.05f);
    }
}

TEST(Waypointscript, AFlyerWithoutAChildFliesAndTurnsWithoutBanking) {
    Flight f(3, 30.0f, false);
    f.seconds(10.5);
    EXPECT_LT(f.distanceTo(2), 1e-3f);
    EXPECT_EQ(f.fly->currentWaypoint(), 0);
    // Only the flyer's own turning: flying level along x leaves it unrolled.
    EXPECT_NEAR(wrapped(f.plane->transform().eulerAngles().z + 180.0f), 180.0f, 0.5f);
}

TEST(Waypointscript, TheSwayPairAlternatesRollsForTheFlyersLife) {
    Flight f(0);  // no path, so nothing else turns it
    f.e.frame(Frame);
    f.plane->sendMessage("rotateFun");
    std::vector<int> signs;
    for (int frame = 0; frame < 120 * 60; ++frame) {
        f.e.frame(Frame);
        const float roll = f.plane->transform().eulerAngles().z;
        const int sign = roll > 19.0f ? 1 : roll < -19.0f ? -1 : 0;
        if (sign != 0 && (signs.empty() || signs.back() != sign)) signs.push_back(sign);
    }
    ASSERT_GE(signs.size(), 4u);
    EXPECT_EQ(signs.front(), -1);
}
