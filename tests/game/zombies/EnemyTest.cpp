/*
 * These tests check the rules that walkers, runners and carriers share: starting health, hit
 * damage, what counts as an attack, route choice, death and the chase. Each one sets up a
 * ZombieScene, starts it with play, places zombies and steps frames before reading their state.
 * Preferences are set before play. Contact with the truck is followed from the trigger's
 * colliderScript, which counts what is inside, to the zombie's Attcking flag.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>

#include "ZombieScene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace {

class SharedRules : public ::testing::Test {
protected:
    // Each test gets a fresh scene here. Tests that run a table of cases build a scene of their
    // own per case instead, so that no health, coins or log lines carry over.
    ZombieScene z;
};

// A loose ball that can be rolled into a zombie's trigger (triggers sense moving bodies).
gh::RigidBody& ball(gh::Engine& e, const std::string& name, const glm::vec3& at) {
    gh::GameObject& o = e.createObject(name);
    o.transform().setPosition(at);
    o.addComponent<gh::SphereCollider>().radius = 0.3f;
    gh::RigidBody& b = o.addComponent<gh::RigidBody>();
    // Without gravity and kinematic, the ball stays exactly where it was put while the physics
    // runs.
    b.useGravity = false;
    b.isKinematic = true;
    return b;
}

}  // namespace

TEST_F(SharedRules, StartingHealthIsTheSceneValueTimesTheDifficultyFactor) {
    struct Case {
        int difficulty;
        float health;
    };
    // The scene value is 6 and the factor is the difficulty plus one: level 2 gives 6 * 3 = 18.
    // Values outside 0 to 4, such as 7 and -1, get the highest factor, 5.
    const Case cases[] = {{0, 6}, {1, 12}, {2, 18}, {3, 24}, {4, 30}, {7, 30}, {-1, 30}};
    for (const Case& c : cases) {
        ZombieScene scene;
        scene.s.prefs().setInt("DiffLevel", c.difficulty);
        scene.play();
        ZombieMovement& w = scene.walker({0, 0, 0}, 6.0f);
        scene.frame();
        EXPECT_EQ(w.maxHealth, c.health) << "DiffLevel " << c.difficulty;
        EXPECT_EQ(w.healthValue, c.health) << "DiffLevel " << c.difficulty;
    }
}

TEST_F(SharedRules, HitDamageComparesHealthWithTheTruckNumberNotTheDamage) {
    // Truck 3, upgraded with its booster on: a bonus of 1.
    struct Case {
        float before, after;
    };
    // The hit is worth 3 + 1 = 4. Health above the truck number 3 loses all of it, even if that
    // goes below zero: 3.5 becomes -0.5. Health of 3 is not above it and is set to 0. Compared
    // with the damage of 4 instead, 3.5 would have ended at 0 as well.
    for (Case c : {Case{10.0f, 6.0f}, Case{3.5f, -0.5f}, Case{3.0f, 0.0f}}) {
        ZombieScene scene;
        scene.s.prefs().setInt("selectedPart", 2);
        scene.play(3);
        ZombieMovement& w = scene.walker({0, 0, 0}, 10.0f);
        scene.frame();
        scene.s.gm->isPowerEnable = true;
        w.healthValue = c.before;
        VehicleController::active->speedKmh = 20.0f;
        w.HealthReduce();
        EXPECT_FLOAT_EQ(w.healthValue, c.after) << c.before;
        // The bar shows the share of the maximum, below zero included.
        EXPECT_FLOAT_EQ(w.health->transform().localScale().x, c.after / 10.0f) << c.before;
    }
}

TEST_F(SharedRules, NothingButTheTruckInTheTriggerMakesAnAttack) {
    // Two walkers touching far from the parked truck used to take its health.
    struct Case {
        const char* name;
        std::function<void(ZombieScene&)> intrude;
    };
    const Case cases[] = {
        {"a loose prop", [](ZombieScene& s) { ball(s.engine(), "Ball", {0.9f, 1, 0}); }},
        {"another walker", [](ZombieScene& s) { s.standingWalker({0.8f, 0, 0}); }},
        {"a carrier", [](ZombieScene& s) { s.carrier(ZombieType::HealthPZ, {0.8f, 0, 0}); }},
        {"a dangerous zombie", [](ZombieScene& s) { s.attacker(ZombieType::BlasterZ, {0.8f, 0, 0}); }},
    };
    for (const Case& c : cases) {
        ZombieScene scene;
        scene.play();
        ZombieMovement& w = scene.standingWalker({0, 0, 0});
        c.intrude(scene);
        scene.seconds(1.5);
        EXPECT_FALSE(w.Attcking) << c.name;
        // The relay must not even count the intruder; a count left above zero would later keep an
        // attack going after the truck had gone.
        EXPECT_EQ(ZombieScene::colliderOf(w).getComponent<colliderScript>()->insideCount(), 0) << c.name;
        EXPECT_NE(ZombieScene::anim(w), 1) << c.name;
        EXPECT_EQ(scene.truck().health, 100.0f) << c.name;
        EXPECT_EQ(scene.s.countLogged("NormalCollided"), 0) << c.name;
    }
}

TEST_F(SharedRules, TheRelayCountsEachOfTheTrucksCollidersInTheTrigger) {
    z.play();
    ZombieMovement& w = z.standingWalker({0, 0, 0});
    // A tail 2 m behind the truck's own box, on the truck's body.
    gh::GameObject& tail = z.engine().createObject("Tail", &z.truckBody().transform());
    tail.transform().setLocalPosition({0, 0, 2});
    tail.addComponent<gh::SphereCollider>().radius = 0.3f;
    const colliderScript& relay = *ZombieScene::colliderOf(w).getComponent<colliderScript>();
    struct Step {
        float truckZ;
        int inside;
    };
    // The tail comes in, then the box; the tail leaves first, then the box.
    for (Step step : {Step{-2.0f, 1}, Step{-1.0f, 2}, Step{1.0f, 1}, Step{8.0f, 0}}) {
        z.placeTruck({0, 1, step.truckZ});
        z.frames(2);
        EXPECT_EQ(relay.insideCount(), step.inside) << "truck at z " << step.truckZ;
        EXPECT_EQ(w.Attcking, step.inside > 0) << "truck at z " << step.truckZ;
    }
    // Four crossings, two in and two out, leave four lines.
    EXPECT_EQ(z.s.countLogged("tigr"), 4);
}

TEST_F(SharedRules, TheTrucksColliderSwitchedOffInsideTheTriggerNoLongerCounts) {
    z.play();
    ZombieMovement& w = z.standingWalker({0, 0, 0});
    z.placeTruck({1.6f, 1, 0});
    z.frames(2);
    ASSERT_TRUE(w.Attcking);
    // The truck does not move here, so the attack has to end without the collider ever travelling
    // out of the trigger.
    z.truckBody().getComponent<gh::BoxCollider>()->setEnabled(false);
    z.frames(2);
    EXPECT_FALSE(w.Attcking);
}

TEST_F(SharedRules, AZombieMadeWithoutARouteWalksTheNearestRouteOfItsLevel) {
    struct Case {
        const char* name;
        std::function<Enemy&(ZombieScene&)> make;  // at the origin, its own route taken away
    };
    const Case cases[] = {
        {"walker", [](ZombieScene& s) -> Enemy& {
             ZombieMovement& w = s.walker({0, 0, 0});
             w.pathparent.reset();
             return w;
         }},
        {"runner", [](ZombieScene& s) -> Enemy& {
             RunnerZombie& r = s.runner({0, 0, 0});
             r.refPoints.clear();
             return r;
         }},
        {"carrier", [](ZombieScene& s) -> Enemy& {
             PowerUpZombie& c = s.carrier(ZombieType::TimePZ, {0, 0, 0});
             c.refPoints.clear();
             return c;
         }},
    };
    // The nearest point of this route is 8 m from the origin, against 40 m for the far one. The
    // route at 3 m is switched off with its level, so picking by distance alone would choose
    // wrongly.
    const std::vector<glm::vec3> near = {{8, 0, 0}, {8, 0, 8}, {14, 0, 4}};
    for (const Case& c : cases) {
        ZombieScene scene;
        scene.play();
        scene.levelRoute("Near", near);
        scene.levelRoute("Far", {{-40, 0, 0}, {-40, 0, 8}});
        // Nearer still, but in a layout of another level.
        gh::GameObject& otherLevel = scene.levelRoute("OtherLevel", {{3, 0, 0}, {3, 0, 3}});
        otherLevel.setActive(false);
        // Inside this loop z is the zombie and hides the fixture's scene of the same name.
        Enemy& z = c.make(scene);
        gh::NavMeshAgent& agent = *z.getComponent<gh::NavMeshAgent>();
        std::vector<glm::vec3> goals;
        for (int i = 0; i < 60 * 25; ++i) {
            scene.frame();
            // A goal is noted only when it differs from the last one, so the list holds the
            // changes of destination and not one entry per frame.
            if (agent.hasDestination() && (goals.empty() || goals.back() != agent.destination()))
                goals.push_back(agent.destination());
        }
        EXPECT_GE(goals.size(), 2u) << c.name << ": it goes from point to point";
        for (const glm::vec3& g : goals) {
            float nearest = 1e9f;
            // Distance is taken on the ground plane, x and z, so a difference in height between
            // goal and route point does not matter.
            for (const glm::vec3& p : near) nearest = std::min(nearest, glm::distance(glm::vec2(g.x, g.z), glm::vec2(p.x, p.z)));
            EXPECT_LT(nearest, 0.5f) << c.name;
        }
        EXPECT_GT(z.transform().position().x, 6.0f) << c.name << ": it walked there";
    }
}

TEST_F(SharedRules, TheRelayFindsItsZombie) {
    z.play();
    ZombieMovement& w = z.walker({0, 0, 0});
    PowerUpZombie& c = z.carrier(ZombieType::ShieldPZ, {5, 0, 0});
    z.frame();
    // Two zombies are in the scene so that a relay which simply took the first one found would
    // fail for one of them.
    EXPECT_EQ(ZombieScene::colliderOf(w).getComponent<colliderScript>()->enemy.get(), &w);
    EXPECT_EQ(ZombieScene::colliderOf(c).getComponent<colliderScript>()->enemy.get(), &c);
}

TEST_F(SharedRules, AKillIsCountedOncePaysItsRewardAndTheZombieGoesFiveSecondsLater) {
    struct Case {
        int unlocked;  // level 3 is a replay once level 4 is open
        int coins;
    };
    // A first completion pays 200 coins for the kill, a replay only 50.
    for (Case c : {Case{3, 200}, Case{4, 50}}) {
        ZombieScene scene;
        scene.s.prefs().setInt("LevelsUnlocked", c.unlocked);
        scene.play();
        ZombieMovement& w = scene.walker({0, 0, 0});
        scene.frame();
        // The reference w must not be used once the zombie is destroyed; this handle can still be
        // asked, and turns false when the object is gone.
        gh::Ref<gh::GameObject> body(w.gameObject());
        w.healthValue = 0.0f;
        // Health stays at zero over several frames, so a death handled anew each frame would show
        // up as more than one kill or log line.
        scene.frames(3);
        EXPECT_TRUE(w.isdead);
        EXPECT_EQ(scene.s.gm->TargetCompleted, 1);
        EXPECT_EQ(scene.s.gm->Coins, c.coins);
        EXPECT_EQ(scene.s.countLogged("playerDied"), 1);
        EXPECT_EQ(scene.s.countLogged("dead annim played"), 1);
        EXPECT_EQ(ZombieScene::anim(w), 2);
        EXPECT_EQ(w.agent->speed, 0.0f);
        // The zombie must still be there just before the five seconds are up, and gone 0.2 s
        // later.
        scene.seconds(4.9);
        EXPECT_TRUE(body);
        scene.seconds(0.2);
        EXPECT_FALSE(body);
        EXPECT_EQ(scene.s.gm->TargetCompleted, 1);
    }
}

TEST_F(SharedRules, TheChaseTakesTheNearerOfTheFirstTwoTargetPoints) {
    struct Case {
        glm::vec3 first, second;
        int chosen;  // 1 or 2
    };
    const Case cases[] = {
        {{15, 0, 0}, {-9, 0, 0}, 2},
        {{9, 0, 0}, {-15, 0, 0}, 1},
        {{12, 0, 0}, {-12, 0, 0}, 1},  // a tie keeps the first
    };
    for (const Case& c : cases) {
        ZombieScene scene;
        scene.play(1, 3, {c.first, c.second});
        ZombieMovement& w = scene.walker({0, 0, 0});
        scene.frame();
        w.isfollowpath = false;
        // With no speed the walker stays at the origin, so the distances in the table still hold
        // when the target is chosen.
        w.agent->speed = 0.0f;
        scene.seconds(1.1);  // the next navigation step
        const glm::vec3 want = c.chosen == 1 ? c.first : c.second;
        ASSERT_TRUE(w.Player);
        EXPECT_EQ(w.Player->transform().position(), want);
        EXPECT_NEAR(w.agent->destination().x, want.x, 0.5f);
    }
}

TEST_F(SharedRules, WithFewerThanTwoTargetPointsTheChaseEndsForGood) {
    z.play(1, 3, {{5, 0, 0}});
    ZombieMovement& w = z.standingWalker({0, 0, 0});
    z.seconds(3.0);
    EXPECT_FALSE(w.isfollowpath);  // the only point is near: it chases
    // ...but one point is not enough to steer by: the agent keeps its route point.
    ASSERT_TRUE(w.agent->hasDestination());
    // The walker has left its route, yet its destination is still well away from the lone target
    // at (5, 0, 0).
    EXPECT_GT(glm::distance(w.agent->destination(), glm::vec3(5, 0, 0)), 4.0f);
}
