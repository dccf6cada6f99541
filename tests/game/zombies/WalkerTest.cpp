/*
 * Follows a walker through hits, coma, rebirth, death, attacks on the truck and the choice between
 * route and chase. Hits come either from a real run of the truck or from HealthReduce() called
 * directly, with the speed reading set just before. Tests with a table of cases build a new
 * ZombieScene for each, so that no state carries over, and rely on VehicleController::active and
 * PlayerController::instance belonging to that newest scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <vector>

#include "ZombieScene.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace {

class Walker : public ::testing::Test {
protected:
    void SetUp() override { z.play(2); }
    // The truck at the walker's side, inside its trigger, not touching its body.
    void parkBeside(const glm::vec3& at, const glm::vec3& velocity = glm::vec3(0.0f)) {
        // In plan the truck's centre is about 1.7 m from the walker, beyond the trigger's 1.3 m,
        // so it is the truck's body that reaches in.
        z.placeTruck(at + glm::vec3(1.6f, 1.0f, -0.6f), velocity);
    }
    ZombieScene z;
};

}  // namespace

TEST_F(Walker, TruckTwoTakesSixHealthToFourTwoAndZeroOverThreeHitsThenItDies) {
    ZombieMovement& w = z.standingWalker({0, 0, 0});
    // Each hit of truck 2 takes 2 health: 6, 4, 2, 0.
    for (float after : {4.0f, 2.0f, 0.0f}) {
        // Aimed at where the walker is now, since the run before has shoved it away.
        z.runInto(w.transform().position());
        EXPECT_EQ(w.healthValue, after);
        // The next hit must wait for the end of the coma, as hits during it take no health.
        z.seconds(3.2);  // up again (or dead)
        if (after > 0.0f) {
            EXPECT_FALSE(w.isinComa);
            // Getting up gives the agent its speed back, so it has to be stopped again for the
            // next run to meet it.
            w.agent->speed = 0.0f;
        }
    }
    EXPECT_TRUE(w.isdead);
    EXPECT_EQ(z.s.countLogged("playerDied"), 1);
    EXPECT_EQ(z.s.gm->TargetCompleted, 1);
    EXPECT_EQ(z.s.gm->Coins, 200);
}

TEST_F(Walker, ASlowHitKnocksItDownWithoutDamageAndItIsUpThreeSecondsLater) {
    struct Case {
        float kmh;
        float health;
        bool coma;
    };
    // Exactly 10 km/h still counts as slow: health stays 6 and there is no coma. At 10.5 the hit
    // takes 2 and starts one. The walker falls and rises alike in both cases.
    for (Case c : {Case{10.0f, 6.0f, false}, Case{10.5f, 4.0f, true}}) {
        ZombieScene scene;
        scene.play(2);
        ZombieMovement& w = scene.walker({0, 0, 0}, 6.0f);
        scene.frame();
        // No frame runs between this and the call, so HealthReduce() reads the speed given here.
        VehicleController::active->speedKmh = c.kmh;
        w.HealthReduce();
        EXPECT_EQ(w.healthValue, c.health) << c.kmh;
        EXPECT_EQ(w.isinComa, c.coma) << c.kmh;
        EXPECT_EQ(ZombieScene::anim(w), 2);
        EXPECT_EQ(w.agent->speed, 0.0f);
        // 2.9 s and then 3.1 s after the hit, to catch the rise at 3 s from both sides.
        scene.seconds(2.9);
        EXPECT_EQ(ZombieScene::anim(w), 2) << c.kmh;
        scene.seconds(0.2);
        EXPECT_EQ(ZombieScene::anim(w), 0) << c.kmh;
        // The agent was built with speed 1, but it gets up with 2.
        EXPECT_EQ(w.agent->speed, 2.0f);
        EXPECT_FALSE(w.isinComa);
    }
}

TEST_F(Walker, HitsInTheComaDoNoDamageButEachSchedulesARebirthAndTheFirstEndsIt) {
    ZombieMovement& w = z.walker({0, 0, 0}, 6.0f);
    z.frame();
    VehicleController::active->speedKmh = 30.0f;
    w.HealthReduce();
    z.seconds(1.0);
    // These two hits take nothing, yet each sets a rebirth of its own. With the first hit at 0 s,
    // rebirths are now due at 3 s, 4 s and 4 s.
    w.HealthReduce();
    w.HealthReduce();
    EXPECT_EQ(w.healthValue, 4.0f);
    z.seconds(2.1);  // the first rebirth
    EXPECT_FALSE(w.isinComa);
    // Frames have run since the speed was last set, so it is given again.
    VehicleController::active->speedKmh = 30.0f;
    w.HealthReduce();  // a fresh coma, cut short by the rebirths still pending
    EXPECT_EQ(w.healthValue, 2.0f);
    // The last hit came at 3.1 s and its own rebirth is due at 6.1 s. Now it is 4.1 s, and the
    // rebirths due at 4 s have already ended the coma.
    z.seconds(1.0);
    EXPECT_FALSE(w.isinComa);
}

TEST_F(Walker, ABoostedUpgradedTruckDealsOneMore) {
    struct Case {
        int part;
        bool power;
        float health;
    };
    // The extra point needs both part 2 and the power: 6 - 3 = 3. With only one of them the hit
    // takes the usual 2.
    for (Case c : {Case{2, true, 3.0f}, Case{2, false, 4.0f}, Case{0, true, 4.0f}}) {
        ZombieScene scene;
        // The part is stored before play() builds the level, while the power is switched on in the
        // running level.
        scene.s.prefs().setInt("selectedPart", c.part);
        scene.play(2);
        ZombieMovement& w = scene.walker({0, 0, 0}, 6.0f);
        scene.frame();
        scene.s.gm->isPowerEnable = c.power;
        VehicleController::active->speedKmh = 30.0f;
        w.HealthReduce();
        EXPECT_EQ(w.healthValue, c.health) << "part " << c.part << " power " << c.power;
    }
}

TEST_F(Walker, AttacksTakeOneHealthEveryHalfSecondFromASlowUnshieldedTruck) {
    struct Case {
        const char* name;
        float kmh;
        bool shield, popUp;
        float lost;  // in 1 s
    };
    const Case cases[] = {
        {"standing", 0.0f, false, false, 2.0f},
        {"creeping", 4.9f, false, false, 2.0f},
        {"exactly 5 km/h", 5.0f, false, false, 0.0f},
        {"shield on", 0.0f, true, false, 0.0f},
        {"pop-up shown", 0.0f, false, true, 0.0f},
    };
    for (const Case& c : cases) {
        ZombieScene scene;
        scene.play(2);
        ZombieMovement& w = scene.walker({0, 0, 0});
        // A wide trigger, so a creeping truck stays in it while it passes.
        gh::SphereCollider* trigger = ZombieScene::colliderOf(w).getComponent<gh::SphereCollider>();
        trigger->radius = 3.0f;
        // The new radius has to be handed on to the physics shape, as setting the field comes
        // without a call of its own.
        trigger->refreshShape();
        scene.frame();
        w.agent->speed = 0.0f;
        // At 4.9 km/h, about 1.36 m/s, the truck covers some 2.2 m in the 1.6 s that follow, from
        // 1.1 m before the walker to 1.1 m past it. The exact reading matters for the 5 km/h case,
        // where a value rounded down would count as slow.
        scene.placeTruck({1.6f, 1.0f, -1.1f}, {0, 0, ZombieScene::metresPerSecondReading(c.kmh)});
        scene.truck().isShieldEnabled = c.shield;
        scene.s.gm->popUpEnabled = c.popUp;
        scene.seconds(0.6);  // in the trigger, first tick done
        ASSERT_TRUE(w.Attcking) << c.name;
        // Taken between two ticks, so the next second holds exactly two of them.
        const float before = scene.truck().health;
        scene.seconds(1.0);
        EXPECT_FLOAT_EQ(before - scene.truck().health, c.lost) << c.name;
        // The walker goes on with its attack pose even where shield, speed or pop-up keep the
        // truck from harm.
        EXPECT_EQ(ZombieScene::anim(w), 1) << c.name;
    }
}

TEST_F(Walker, AttacksWearTheTruckDownAndTheLevelFailsAtZero) {
    z.standingWalker({0, 0, 0});
    // Two ticks of 1 health bring this to 0 within the 1.2 s.
    z.truck().health = 2.0f;
    parkBeside({0, 0, 0});
    z.seconds(1.2);
    EXPECT_EQ(z.truck().health, 0.0f);
    EXPECT_EQ(z.s.countLogged("NormalCollided"), 2);
    EXPECT_TRUE(z.s.gm->islevelFail);
    z.s.gm->ContinueAfterVideo();  // time runs again: a truck at 0 is not attacked further
    // Put back to 0 after the continue, so that what is tested is an empty truck with time
    // running.
    z.truck().health = 0.0f;
    z.seconds(1.0);
    EXPECT_EQ(z.s.countLogged("NormalCollided"), 2);
}

TEST_F(Walker, ItLeavesItsRouteForATargetPointNearerThanTenAndComesBackBeyondTwenty) {
    struct Case {
        float distance;
        bool startFollowing;
        bool following;
    };
    // Between 10 and 20 the walker keeps whatever it was doing, which is why 15 appears with both
    // starting states.
    const Case cases[] = {
        {10.0f, true, true},    // exactly 10 keeps the route
        {9.9f, true, false},
        {20.0f, false, false},  // exactly 20 keeps the chase
        {20.1f, false, true},
        {15.0f, false, false},
        {15.0f, true, true},
    };
    for (const Case& c : cases) {
        ZombieScene scene;
        // Target points about 70 m away, so none is near until the test moves one.
        scene.play(1, 3, {{50, 0, 50}, {-50, 0, 50}});
        ZombieMovement& w = scene.standingWalker({0, 0, 0});
        scene.frame();
        const glm::vec3 here = w.transform().position();
        // Measured from where the walker really stands after its first frames, because the cases
        // differ by as little as 0.1.
        w.Player->transform().setPosition(here + glm::vec3(c.distance, 0.0f, 0.0f));
        w.isfollowpath = c.startFollowing;
        scene.frame();
        EXPECT_EQ(w.isfollowpath, c.following) << c.distance << (c.startFollowing ? " following" : " chasing");
    }
}

TEST_F(Walker, ItWandersItsRouteFromTheFirstFrame) {
    const std::vector<glm::vec3> route = {{6, 0, 0}, {0, 0, 6}, {-6, 0, 0}};
    ZombieMovement& w = z.walker({0, 0, 0}, 6.0f, route);
    z.frame();
    ASSERT_EQ(w.refPoints.size(), 3u);
    std::vector<glm::vec3> picked;
    for (int i = 0; i < 60 * 20; ++i) {
        // Checked on every frame: the walker may not be without a goal even between two points.
        ASSERT_TRUE(w.agent->hasDestination()) << "frame " << i;
        const glm::vec3 d = w.agent->destination();
        // Only changes are noted, so the same point picked twice in a row counts once.
        if (picked.empty() || picked.back() != d) picked.push_back(d);
        z.frame();
    }
    // A new point each time it arrives, every one a point of its route.
    EXPECT_GE(picked.size(), 3u);
    for (const glm::vec3& d : picked) {
        float nearest = 1e9f;
        // Height is left out, as the destination may lie on the navmesh a little above or below
        // the route point.
        for (const glm::vec3& p : route) nearest = std::min(nearest, glm::distance(glm::vec2(d.x, d.z), glm::vec2(p.x, p.z)));
        EXPECT_LT(nearest, 0.5f);
    }
}
