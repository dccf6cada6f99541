/*
 * Checks the marker that points players to zombies in its two separate parts. Placement turns a
 * projected point and a behind flag into a canvas position and an arrow direction, and the search
 * picks which enemy to point at. Both are called directly, without running frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "truck/ZombiePointer.h"
#include "zombies/Enemy.h"

TEST(ZombiePointer, StaysOverAZombieOnScreenAndAtTheEdgeTowardsOneOffIt) {
    struct Case {
        const char* name;
        glm::vec3 ndc;
        bool behind;
        glm::vec2 at, dir;
    };
    // A 1280 x 720 canvas with 170 kept clear at the sides, 200 at the top and 220 at the bottom:
    // the marker keeps within 470 of the middle across, from 140 below it to 160 above.
    const Case cases[] = {
        {"in the middle", {0.0f, 0.0f, 0.5f}, false, {0.0f, 40.0f}, {0.0f, -1.0f}},
        {"in view to the left", {-0.5f, -0.3f, 0.5f}, false, {-320.0f, -68.0f}, {0.0f, -1.0f}},
        {"off to the right", {2.0f, 0.0f, 0.5f}, false, {470.0f, 0.0f}, {1.0f, 0.0f}},
        {"far up and left", {-3.0f, 3.0f, 0.5f}, false, {-160.0f * 1920.0f / 1080.0f, 160.0f},
         glm::normalize(glm::vec2(-3.0f * 640.0f, 3.0f * 360.0f))},
        {"on screen but over the top bar, kept below it", {0.1f, 0.95f, 0.5f}, false, {}, {}},
        {"on screen over the pedals, kept above them", {0.9f, -0.9f, 0.5f}, false, {}, {}},
        {"behind, to the right", {0.2f, 0.0f, 0.5f}, true, {470.0f, 0.0f}, {1.0f, 0.0f}},
    };
    gh::Engine e;
    e.log().toStderr(false);
    ZombiePointer& pointer = e.createObject("Pointer").addComponent<ZombiePointer>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        glm::vec2 at, dir;
        // On screen the marker sits 40 above the zombie and points down: (-0.5, -0.3) is (-320,
        // -108) on the canvas, so it goes to (-320, -68). Off screen it slides along the line from
        // the middle until it meets the bounds: (-1920, 1080) is scaled to a height of 160, giving
        // x of about -284. A zombie behind goes to the edge even when its projected point lies
        // within the screen.
        pointer.place(c.ndc, c.behind, {1280.0f, 720.0f}, at, dir);
        // The bounds hold for every case, with a small allowance for rounding.
        EXPECT_LE(std::abs(at.x), 470.0f + 1e-3f);
        EXPECT_GE(at.y, -140.0f - 1e-3f);
        EXPECT_LE(at.y, 160.0f + 1e-3f);
        if (glm::length(c.dir) == 0.0f) continue;  // only the bounds matter here
        EXPECT_NEAR(at.x, c.at.x, 0.5f);
        EXPECT_NEAR(at.y, c.at.y, 0.5f);
        EXPECT_NEAR(dir.x, c.dir.x, 1e-3f);
        EXPECT_NEAR(dir.y, c.dir.y, 1e-3f);
    }
}

TEST(ZombiePointer, PointsAtTheNearestLivingZombieThatCounts) {
    gh::Engine e;
    e.log().toStderr(false);
    // The returned reference belongs to an object in the engine, so tests can change an enemy
    // after creating it.
    auto zombie = [&](const char* name, glm::vec3 at, ZombieType kind, bool dead) -> Enemy& {
        gh::GameObject& o = e.createObject(name);
        o.transform().setPosition(at);
        Enemy& z = o.addComponent<Enemy>();
        z.Ztype = kind;
        z.isdead = dead;
        return z;
    };
    // The two closest enemies must both be passed over: this one is alive but of a kind that does
    // not count, and the next is dead.
    zombie("Carrier", {1, 0, 0}, ZombieType::HealthPZ, false);
    zombie("Dead", {2, 0, 0}, ZombieType::NormalEnenmy, true);
    Enemy& runner = zombie("Runner", {0, 0, 5}, ZombieType::RunnerZ, false);
    Enemy& far = zombie("Far", {30, 0, 0}, ZombieType::BlasterZ, false);
    ZombiePointer& pointer = e.createObject("Pointer").addComponent<ZombiePointer>();
    EXPECT_EQ(pointer.nearestTo({0, 0, 0}), &runner);
    // From here Far is 2 away and Runner about 28, so the choice depends on the point given and
    // not on creation order.
    EXPECT_EQ(pointer.nearestTo({28, 0, 0}), &far);
    runner.isdead = true;
    // Far is 30 away and is still chosen.
    EXPECT_EQ(pointer.nearestTo({0, 0, 0}), &far);
    // An inactive enemy does not count either, which leaves no candidate, and the search returns
    // null.
    far.gameObject().setActive(false);
    EXPECT_EQ(pointer.nearestTo({0, 0, 0}), nullptr);
}
