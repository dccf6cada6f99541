/*
 * Checks the runner, a zombie that takes damage and falls like the others but gets up running and
 * does the truck no harm. A hit at 10 km/h or less only knocks it down in these tests, one at 20
 * km/h takes health as well. Each hit starts its own two-second timer for the rise, which the
 * tests follow through the agent's speed, 0 while down and 6 when running, and the animation
 * number.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "ZombieScene.h"
#include "platform/physics/RigidBody.h"

namespace {

class Runner : public ::testing::Test {
protected:
    ZombieScene z;
};

}  // namespace

TEST_F(Runner, ASlowHitOnlyKnocksItDownAndTwoSecondsLaterItRuns) {
    z.play();
    RunnerZombie& r = z.runner({0, 0, 0});
    z.frame();
    VehicleController::active->speedKmh = 10.0f;
    r.HealthReduce();
    EXPECT_EQ(r.healthValue, 6.0f);
    EXPECT_EQ(ZombieScene::anim(r), 2);
    EXPECT_EQ(r.agent->speed, 0.0f);
    // 1.95 s is just before the rise at 2 s, and the next step, to 2.05 s, just after it.
    z.seconds(1.95);
    EXPECT_EQ(r.agent->speed, 0.0f);
    z.seconds(0.1);
    EXPECT_EQ(ZombieScene::anim(r), 3);
    EXPECT_EQ(r.agent->speed, 6.0f);
    EXPECT_EQ(r.healthValue, 6.0f);
}

TEST_F(Runner, DamageIsTheTruckNumberUpgradedOrNot) {
    struct Case {
        int car, part;
        float health, after;
    };
    // Truck 5 takes 12 to 7 with part 2 and with part 1 alike, so the upgrade adds nothing here.
    // At 2 against truck 2 nothing is left.
    const Case cases[] = {
        {5, 2, 12.0f, 7.0f},
        {5, 1, 12.0f, 7.0f},
        {2, 2, 2.0f, 0.0f},  // health equal to the truck number: gone
    };
    for (const Case& c : cases) {
        ZombieScene scene;
        scene.s.prefs().setInt("selectedPart", c.part);
        scene.play(c.car);
        RunnerZombie& r = scene.runner({0, 0, 0}, c.health);
        scene.frame();
        // On in every row, so a missing bonus cannot be put down to the power being off.
        scene.s.gm->isPowerEnable = true;
        VehicleController::active->speedKmh = 20.0f;
        r.HealthReduce();
        EXPECT_EQ(r.healthValue, c.after) << c.car << " " << c.part;
    }
}

TEST_F(Runner, RunOverItDiesInTheNextFrameAndPays500Or100OnAReplay) {
    struct Case {
        int unlocked, coins;
    };
    for (Case c : {Case{3, 500}, Case{4, 100}}) {
        ZombieScene scene;
        scene.s.prefs().setInt("LevelsUnlocked", c.unlocked);
        scene.play();
        scene.truckBody().mass = 1500.0f;
        // With one point of health a single hit is enough to kill it.
        RunnerZombie& r = scene.runner({0, 0, 0}, 1.0f);
        scene.frame();
        gh::Ref<gh::GameObject> body(r.gameObject());
        scene.placeTruck({-8.0f, 1.0f, 0.0f}, {15.0f, 0.0f, 0.0f});
        scene.seconds(0.7);
        EXPECT_TRUE(r.isdead);
        EXPECT_EQ(scene.s.countLogged("dead annim played"), 1);
        EXPECT_EQ(scene.s.countLogged("NormalEnenmy"), 1);
        EXPECT_EQ(scene.s.gm->Coins, c.coins);
        EXPECT_EQ(scene.s.gm->TargetCompleted, 1);
        scene.seconds(5.0);
        EXPECT_FALSE(body);
    }
}

TEST_F(Runner, EveryHitSchedulesItsOwnRise) {
    z.play();
    RunnerZombie& r = z.runner({0, 0, 0}, 20.0f);
    z.frame();
    VehicleController::active->speedKmh = 0.0f;
    r.HealthReduce();  // rises at 2 s
    z.seconds(1.0);
    r.HealthReduce();  // rises at 3 s
    // 2.05 s after the first hit. A later hit does not cancel or move an earlier timer, so the
    // runner may get up sooner than two seconds after its last fall.
    z.seconds(1.05);
    EXPECT_EQ(r.agent->speed, 6.0f) << "the first rise, though the second hit was 1 s ago";
    z.seconds(0.45);
    r.HealthReduce();  // down again at 2.5 s; its own rise is due at 4.5 s
    EXPECT_EQ(r.agent->speed, 0.0f);
    // 3.05 s in all: the second hit's timer lifts it although the third hit was only 0.55 s ago.
    z.seconds(0.55);
    EXPECT_EQ(r.agent->speed, 6.0f) << "the second hit's rise, at 3 s";
    EXPECT_EQ(ZombieScene::anim(r), 3);
}

TEST_F(Runner, ItNeverHurtsTheTruckAndKeepsToItsRoute) {
    z.play();
    RunnerZombie& r = z.runner({0, 0, 0}, 6.0f, {{0, 0, 0}, {0, 0, -12}});
    z.placeTruck({1.6f, 1.0f, 0.0f});
    z.seconds(0.3);
    // The trigger does sense the truck; what is missing in a runner is the attack, so health stays
    // at 100 and animation 1 does not show.
    EXPECT_TRUE(r.Attcking);
    z.seconds(3.0);
    EXPECT_EQ(z.truck().health, 100.0f);
    EXPECT_NE(ZombieScene::anim(r), 1);
    EXPECT_TRUE(r.agent->hasDestination());
    const glm::vec3 goal = r.agent->destination();
    // The goal must be one end of its route, whichever it is walking to by now, and not the truck.
    EXPECT_TRUE(glm::distance(goal, glm::vec3(0, 0, 0)) < 1.0f || glm::distance(goal, glm::vec3(0, 0, -12)) < 1.0f);
}
