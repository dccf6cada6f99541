/*
 * Checks the attacking zombies, the Blaster, Fire and Deform kinds, against a truck that is either
 * parked in their trigger or driven into them. Standing contact drains the truck's health under
 * certain conditions, while a run over harms the zombie if the truck has its diffuse power on and
 * otherwise fails the level. Some tests skip the physics, set the speedometer by hand and call
 * HealthReduce() directly to study damage and knock-downs. Scenes built inside a loop do not get
 * the fixture's SetUp, so those that run a zombie over set the truck's mass themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "ZombieScene.h"
#include "platform/physics/RigidBody.h"

namespace {

// A truck heavy enough to run zombies over rather than bounce off them.
constexpr float TruckMass = 1500.0f;

// The speed in m/s that reads exactly `kmh` on the truck's speedometer.
float metresPerSecondReading(float kmh) {
    // Division and multiplication round separately, so 3.6 * (kmh / 3.6) can miss kmh by a hair.
    // The first loop steps down through neighbouring floats until the reading is no longer above
    // kmh, the second steps up until it is no longer below. This matters for the 5 km/h case,
    // which sits right on a limit.
    float v = kmh / 3.6f;
    while (3.6f * v > kmh) v = std::nextafter(v, 0.0f);
    while (3.6f * v < kmh) v = std::nextafter(v, 100.0f);
    return v;
}

class Attacker : public ::testing::Test {
protected:
    void SetUp() override {
        z.play();
        z.truckBody().mass = TruckMass;
    }
    // The truck beside the zombie at the origin, inside its trigger, not touching its body.
    void parkBesideTheZombie(const glm::vec3& velocity = glm::vec3(0.0f)) {
        z.placeTruck({1.6f, 1.0f, -0.6f}, velocity);
    }
    // The truck comes from 8 m off at 15 m/s (54 km/h) and runs on through the zombie at `at`.
    void runInto(const glm::vec3& at) {
        // 1.2 s at 15 m/s covers up to 18 m, from 8 m before the zombie to 10 m beyond it, enough
        // to reach a second one standing 6 m further on.
        z.placeTruck(at + glm::vec3(-8.0f, 1.0f, 0.0f), {15.0f, 0.0f, 0.0f});
        z.seconds(1.2);
    }
    ZombieScene z;
};

}  // namespace

TEST_F(Attacker, AStillTruckLosesTenHealthASecondAndADeformZombieDentsItTenTimes) {
    struct Case {
        ZombieType kind;
        int dents;
    };
    for (Case c : {Case{ZombieType::BlasterZ, 0}, Case{ZombieType::FireZ, 0}, Case{ZombieType::DeformZ, 10}}) {
        ZombieScene scene;
        scene.play();
        EnemyZombie& e = scene.attacker(c.kind, {0, 0, 0});
        VehicleController::active->dentEnabled = true;  // this truck has no body mesh: the dent only logs
        scene.placeTruck({1.6f, 1.0f, 0.0f});
        // Half a second for the trigger to notice the truck and the attack to get going. Health
        // and dents are then measured as differences, so this lead-in does not count.
        scene.seconds(0.5);
        ASSERT_TRUE(e.Attcking) << int(c.kind);
        const float before = scene.truck().health;
        const int dentsBefore = scene.s.countLogged("Deform");
        scene.seconds(1.0);
        EXPECT_FLOAT_EQ(before - scene.truck().health, 10.0f) << int(c.kind);
        EXPECT_EQ(scene.s.countLogged("Deform") - dentsBefore, c.dents) << int(c.kind);
        EXPECT_EQ(ZombieScene::anim(e), 1);
    }
}

TEST_F(Attacker, AttacksHurtOnlyASlowTruckWithoutShieldOrPopUp) {
    struct Case {
        const char* name;
        float kmh;
        bool shield, popUp;
        bool hurts;
    };
    // The first two rows hurt, and the others change one condition each. The speed limit is
    // strict: 4.9 km/h still hurts, exactly 5 does not.
    const Case cases[] = {
        {"standing", 0.0f, false, false, true},
        {"creeping", 4.9f, false, false, true},
        {"exactly 5 km/h", 5.0f, false, false, false},
        {"shield on", 0.0f, true, false, false},
        {"pop-up shown", 0.0f, false, true, false},
    };
    for (const Case& c : cases) {
        ZombieScene scene;
        scene.play();
        EnemyZombie& e = scene.attacker(ZombieType::DeformZ, {0, 0, 0});
        VehicleController::active->dentEnabled = true;
        scene.frame();  // the new zombie joins the world before the truck gets its speed
        // Crawling past the zombie's side, within its trigger the whole time.
        scene.placeTruck({1.6f, 1.0f, -0.6f}, {0, 0, metresPerSecondReading(c.kmh)});
        scene.truck().isShieldEnabled = c.shield;
        scene.s.gm->popUpEnabled = c.popUp;
        const float before = scene.truck().health;
        scene.seconds(0.8);
        // The flag tells that something is in the trigger, so it is set in the harmless cases too;
        // speed, shield and pop-up decide about the harm alone.
        EXPECT_TRUE(e.Attcking) << c.name;
        EXPECT_EQ(scene.truck().health < before, c.hurts) << c.name;
        EXPECT_EQ(scene.s.countLogged("Deform") > 0, c.hurts) << c.name;
    }
}

TEST_F(Attacker, DownButStillAgainstTheTruckItShowsTheAttackAndKeepsHurting) {
    EnemyZombie& e = z.attacker(ZombieType::BlasterZ, {0, 0, 0});
    parkBesideTheZombie();
    z.seconds(0.5);
    ASSERT_TRUE(e.Attcking);
    VehicleController::active->speedKmh = 0.0f;
    e.HealthReduce();  // knocked down by a slow touch: no damage
    EXPECT_EQ(ZombieScene::anim(e), 2);
    EXPECT_EQ(e.agent->speed, 0.0f);
    const float before = z.truck().health;
    // The next attack step replaces the knock-down animation, 2, with the attack, 1, though the
    // zombie has not risen.
    z.seconds(0.15);
    EXPECT_EQ(ZombieScene::anim(e), 1) << "the next attack step";
    z.seconds(0.5);
    // At ten health a second, 0.65 s costs about 6; the bound of 4 leaves room for where the steps
    // fall.
    EXPECT_LT(z.truck().health, before - 4.0f);
    EXPECT_EQ(e.agent->speed, 0.0f) << "still down until it rises";
}

TEST_F(Attacker, WithoutTheDiffusePowerTheTruckCannotHurtIt) {
    for (ZombieType kind : {ZombieType::BlasterZ, ZombieType::FireZ, ZombieType::DeformZ}) {
        ZombieScene scene;
        scene.play();
        scene.truckBody().mass = TruckMass;
        EnemyZombie& e = scene.attacker(kind, {0, 0, 0});
        scene.frame();
        // Contact comes within 8 / 15 = 0.53 s, so 0.7 s is enough for the truck to have run into
        // the zombie.
        scene.placeTruck({-8.0f, 1.0f, 0.0f}, {15.0f, 0.0f, 0.0f});
        scene.seconds(0.7);
        EXPECT_EQ(e.healthValue, 6.0f) << int(kind);
        EXPECT_EQ(scene.s.countLogged("collision"), 0) << int(kind);
        // Without the power the crash ends the level, and the zombie keeps its full 6.
        EXPECT_EQ(scene.s.countLogged("levelfail"), 1) << int(kind);
    }
}

TEST_F(Attacker, ADeformZombieHitWithTheDiffusePowerUsesItUpSoTheNextIsNotHit) {
    EnemyZombie& first = z.attacker(ZombieType::DeformZ, {0, 0, 0});
    EnemyZombie& second = z.attacker(ZombieType::DeformZ, {6, 0, 0});
    z.frame();
    z.truck().isDiffuseEnable = true;
    // The first hit spends the power, so the second zombie, in the same path, keeps its 6.
    runInto({0, 0, 0});
    EXPECT_EQ(first.healthValue, 5.0f);
    EXPECT_EQ(second.healthValue, 6.0f);
    EXPECT_FALSE(z.truck().isDiffuseEnable);
}

TEST_F(Attacker, BlasterAndFireZombiesLeaveTheDiffusePowerOn) {
    for (ZombieType kind : {ZombieType::BlasterZ, ZombieType::FireZ}) {
        ZombieScene scene;
        scene.play();
        scene.truckBody().mass = TruckMass;
        EnemyZombie& e = scene.attacker(kind, {0, 0, 0});
        scene.frame();
        scene.truck().isDiffuseEnable = true;
        scene.placeTruck({-8.0f, 1.0f, 0.0f}, {15.0f, 0.0f, 0.0f});
        scene.seconds(0.7);
        EXPECT_EQ(e.healthValue, 5.0f) << int(kind);
        // These two kinds take the same point of damage as a Deform zombie but do not use the
        // power up.
        EXPECT_TRUE(scene.truck().isDiffuseEnable) << int(kind);
    }
}

TEST_F(Attacker, EveryFastHitDealsDamageAndASlowOneOnlyKnocksItDownForASecond) {
    EnemyZombie& e = z.attacker(ZombieType::FireZ, {0, 0, 0}, 10.0f);
    z.frame();
    VehicleController::active->speedKmh = 20.0f;
    e.HealthReduce();
    e.HealthReduce();  // no coma: the second counts as well
    // Each call at 20 km/h takes one point, 10 - 1 - 1 = 8. At 10 km/h the call below takes none
    // and only stops the zombie.
    EXPECT_EQ(e.healthValue, 8.0f);
    EXPECT_EQ(z.s.countLogged("collision"), 2);
    VehicleController::active->speedKmh = 10.0f;
    e.HealthReduce();
    EXPECT_EQ(e.healthValue, 8.0f);
    EXPECT_EQ(ZombieScene::anim(e), 2);
    EXPECT_EQ(e.agent->speed, 0.0f);
    // The rise is due one second after the slow hit: 0.95 s is just before it and 1.05 s just
    // after.
    z.seconds(0.95);
    EXPECT_EQ(e.agent->speed, 0.0f);
    z.seconds(0.1);
    EXPECT_EQ(e.agent->speed, 2.0f);
    EXPECT_EQ(ZombieScene::anim(e), 0);
}

TEST_F(Attacker, AnUpgradedTruckDealsOneMoreWhetherOrNotItsPowerIsOn) {
    struct Case {
        int part;
        bool power;
        float damage;
    };
    // Truck 3 deals 3, and part 2 adds one, giving 4 with the power off as well. The last row
    // shows that the power without the upgrade adds nothing.
    for (Case c : {Case{2, false, 4.0f}, Case{2, true, 4.0f}, Case{1, true, 3.0f}}) {
        ZombieScene scene;
        scene.s.prefs().setInt("selectedPart", c.part);
        scene.play(3);
        EnemyZombie& e = scene.attacker(ZombieType::BlasterZ, {0, 0, 0}, 20.0f);
        scene.frame();
        scene.s.gm->isPowerEnable = c.power;
        VehicleController::active->speedKmh = 20.0f;
        e.HealthReduce();
        EXPECT_EQ(20.0f - e.healthValue, c.damage) << c.part << " " << c.power;
    }
}

TEST_F(Attacker, ItsDeathSwitchesTheDiffusePowerOffAndPays500Or50OnAReplay) {
    struct Case {
        int unlocked;
        int coins;
    };
    for (Case c : {Case{3, 500}, Case{4, 50}}) {
        ZombieScene scene;
        scene.s.prefs().setInt("LevelsUnlocked", c.unlocked);
        scene.play();
        scene.truckBody().mass = TruckMass;
        EnemyZombie& e = scene.attacker(ZombieType::BlasterZ, {0, 0, 0}, 1.0f);
        scene.frame();
        gh::Ref<gh::GameObject> body(e.gameObject());
        scene.truck().isDiffuseEnable = true;
        scene.placeTruck({-8.0f, 1.0f, 0.0f}, {15.0f, 0.0f, 0.0f});
        scene.seconds(0.7);
        EXPECT_TRUE(e.isdead);
        // A Blaster hit that does not kill leaves the power on, as shown above, so here it is the
        // death that switches it off.
        EXPECT_FALSE(scene.truck().isDiffuseEnable);
        EXPECT_EQ(scene.s.gm->Coins, c.coins);
        EXPECT_EQ(scene.s.gm->TargetCompleted, 1);
        EXPECT_EQ(scene.s.countLogged("playerDied"), 1);
        EXPECT_EQ(ZombieScene::anim(e), 2);
        // The hit falls within the first 0.53 s, so 5.7 s in total is past the five seconds a body
        // stays.
        scene.seconds(5.0);
        EXPECT_FALSE(body);
    }
}

TEST_F(Attacker, ItChasesTheNearerTargetPointUnlessItStandsStill) {
    for (bool chases : {true, false}) {
        ZombieScene scene;
        // From the start at z = -5 the points are about 20.6 m and 30.4 m away, so a chaser heads
        // for the first, towards +x.
        scene.play(1, 3, {{20, 0, 0}, {-30, 0, 0}});
        EnemyZombie& e = scene.attacker(ZombieType::DeformZ, {0, 0, -5}, 6.0f, chases);
        scene.seconds(3.0);
        const glm::vec3 at = e.transform().position();
        if (chases) {
            EXPECT_GT(at.x, 2.0f);
            EXPECT_EQ(e.Player->transform().position(), glm::vec3(20, 0, 0));
        } else {
            // Height is left out of the comparison; the zombie may settle on the ground without
            // having walked.
            EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(0, -5)), 0.1f);
        }
    }
}
