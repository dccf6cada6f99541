/*
 * Lays out route points and an optional spawner in an engine and checks which position
 * `ZombieGrounds::nearest` gives for a truck at the origin. Places within the 15 m passed in count
 * as at hand and are skipped, so the points at 5 and 10 m never win.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <optional>
#include <vector>

#include "TestEngine.h"
#include "autopilot/ZombieGrounds.h"
#include "platform/core/Engine.h"
#include "zombies/ZombieInstantiator.h"

using namespace gh;

namespace {

// A level's route with its points, shown or in a layout not played.
void route(Engine& engine, const std::vector<glm::vec3>& points, bool active) {
    // The points are found through the tagged parent, so switching the route off takes its points
    // out of play with it. An empty list still makes a tagged route, with no points under it.
    GameObject& r = engine.createObject("Route");
    r.tag = "Route";
    for (const glm::vec3& p : points) {
        GameObject& point = engine.createObject("Point");
        point.transform().setPosition(p);
        point.transform().setParent(&r.transform());
    }
    r.setActive(active);
}

}  // namespace

TEST(ZombieGrounds, FindsTheNearestRoutePointOrSpawnerNotAtHand) {
    struct Case {
        const char* what;
        std::vector<glm::vec3> points;
        std::vector<glm::vec3> unplayedPoints;  // a route of a layout not played
        std::optional<glm::vec3> spawner;
        std::optional<glm::vec3> want;
    };
    const Case cases[] = {
        {"the nearest route point past the one at hand", {{5, 0, 0}, {0, 0, 30}, {0, 0, -60}}, {}, {}, glm::vec3(0, 0, 30)},
        {"a spawner nearer than the route", {{0, 0, 40}}, {}, glm::vec3(20, 0, 0), glm::vec3(20, 0, 0)},
        {"a layout not played is no place to go", {{0, 0, 50}}, {{0, 0, 20}}, {}, glm::vec3(0, 0, 50)},
        {"all at hand: none", {{5, 0, 0}, {0, 0, -10}}, {}, {}, std::nullopt},
        {"a level without routes or spawner: none", {}, {}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        Engine engine;
        gh::test::setUpEngine(engine, {});
        route(engine, c.points, true);
        route(engine, c.unplayedPoints, false);
        if (c.spawner) engine.createObject("Spawner").addComponent<ZombieInstantiator>().transform().setPosition(*c.spawner);
        const std::optional<glm::vec3> got = ZombieGrounds::nearest(engine, glm::vec3(0.0f), 15.0f);
        // Must stop the test on a mismatch: the block below reads `*c.want` as soon as `got` has a
        // value, which is valid just when both agree.
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.what;
        if (got) {
            EXPECT_LT(glm::distance(*got, *c.want), 1e-3f) << c.what;
        }
    }
}
