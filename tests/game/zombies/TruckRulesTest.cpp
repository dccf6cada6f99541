/*
 * Checks what the truck does to walkers, carriers and attackers it touches. Some tests drive the
 * truck's body through a zombie and let the physics find the contact. Others hand a made-up
 * collision to onCollisionEnter, so exactly one contact is handled while the truck stands far
 * away. Outcomes are read from log lines, from the zombie's health and body velocity, and from the
 * truck's and level's state.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "ZombieScene.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "truck/Allparticles.h"
#include "zombies/EnemyZombie.h"

namespace {

class TruckRules : public ::testing::Test {
protected:
    void SetUp() override { z.play(); }
    // What the truck's collision call is told when it touches `zombie`'s collider object.
    static gh::Collision contactWith(Enemy& zombie) {
        gh::GameObject& c = ZombieScene::colliderOf(zombie);
        gh::Collision hit;
        hit.gameObject = &c;
        hit.collider = c.getComponent<gh::CapsuleCollider>();
        hit.rigidbody = c.getComponent<gh::RigidBody>();
        // The contact point lies 1 m above the zombie's origin, the height at which the scene
        // hangs the collider child. The normal is a fixed +x, whatever way the truck faces.
        hit.contacts.push_back({zombie.transform().position() + glm::vec3(0, 1, 0), glm::vec3(1, 0, 0), 0.0f});
        return hit;
    }
    ZombieScene z;
};

}  // namespace

TEST_F(TruckRules, DrivingIntoAWalkerPushesAndHitsIt) {
    ZombieMovement& w = z.standingWalker({0, 0, 0});
    z.runInto(w.transform().position());
    EXPECT_TRUE(z.s.logged("collision"));
    EXPECT_TRUE(z.s.logged("healthreduce False"));
    // The walker is made with a maximum of 6, so 5 means that the whole run-through costs one
    // point, however many frames the bodies touch.
    EXPECT_EQ(w.healthValue, 5.0f);
    // Shoved along the ground, the walker with it: its body stays under it.
    EXPECT_GT(glm::length(w.transform().position()), 1.0f);
    EXPECT_LT(glm::distance(ZombieScene::colliderOf(w).transform().position(),
                            w.transform().position() + glm::vec3(0, 1, 0)), 0.05f);
}

TEST_F(TruckRules, AWalkerMetByAStandingTruckIsPushedWith1800AlongItsRight) {
    ZombieMovement& w = z.standingWalker({20, 0, 0});
    gh::RigidBody& body = *ZombieScene::colliderOf(w).getComponent<gh::RigidBody>();
    // The scene gives the body a drag of 4. Without clearing it the velocity after one step would
    // fall short of force / mass * time.
    body.drag = 0.0f;
    // Turned by 30 degrees, the truck's right no longer matches the contact normal. A push along
    // the normal would miss the expected velocity by about 0.19 m/s, far over the tolerance.
    z.truckBody().transform().setRotation(gh::eulerDegrees({0, 30, 0}));
    z.frame();
    const glm::vec3 right = z.truckBody().transform().right();
    z.truck().onCollisionEnter(contactWith(w));
    z.frame();
    // One step of 1/60 s of the force on 80 kg.
    const glm::vec3 expected = right * (1800.0f / 80.0f / 60.0f);
    // 1800 / 80 / 60 gives 0.375 m/s after one step.
    EXPECT_LT(glm::distance(body.velocity(), expected), 0.02f) << body.velocity().x << " " << body.velocity().z;
}

TEST_F(TruckRules, ADeadWalkerIsStillPushedButNotHitAgain) {
    ZombieMovement& w = z.walker({20, 0, 0}, 6.0f);
    z.frame();
    w.healthValue = 0.0f;
    // The walker notices its empty health in this frame. The assertion below stops the test if it
    // did not, since the rest is only about dead walkers.
    z.frame();
    ASSERT_TRUE(w.isdead);
    gh::RigidBody& body = *ZombieScene::colliderOf(w).getComponent<gh::RigidBody>();
    z.truck().onCollisionEnter(contactWith(w));
    z.frame();
    // Drag is left on here, so only a lower bound is checked instead of the exact speed.
    EXPECT_GT(glm::length(body.velocity()), 0.1f);
    EXPECT_FALSE(z.s.logged("collision"));
    EXPECT_FALSE(z.s.logged("healthreduce False"));
}

TEST_F(TruckRules, EachCarrierGivesItsPowerOnceAndCountsForNothing) {
    struct Case {
        ZombieType kind;
        const char* line;
    };
    const Case cases[] = {{ZombieType::HealthPZ, "helathPowerUp"}, {ZombieType::TimePZ, "TimePZ"},
                          {ZombieType::ShieldPZ, "ShieldPZ"},      {ZombieType::DiffusePZ, "DiffusePZPowerUp"},
                          {ZombieType::NitroPZ, "NitroPZ"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Each kind gets its own scene, so powers and log counts from one case cannot leak into
        // the next.
        ZombieScene scene;
        scene.play();
        PowerUpZombie& carrier = scene.carrier(c.kind, {0, 0, 0});
        scene.frame();
        // Stopped after its first frame, the carrier stays at the origin, in the truck's path.
        carrier.agent->speed = 0.0f;
        // The reference turns false once the object is destroyed. The carrier itself must not be
        // touched after that.
        gh::Ref<gh::GameObject> alive(carrier.gameObject());
        scene.placeTruck({-8.0f, 1.0f, 0.0f}, {15.0f, 0.0f, 0.0f});
        scene.seconds(1.0);
        EXPECT_EQ(scene.s.countLogged(c.line), 1);
        TruckStatus& t = scene.truck();
        // Every case checks all five powers, so a carrier that also gave another kind's power
        // would fail here.
        EXPECT_EQ(t.health, c.kind == ZombieType::HealthPZ ? 150.0f : 100.0f);
        EXPECT_EQ(scene.s.gm->time_to_complete, c.kind == ZombieType::TimePZ ? 150.0f : 90.0f);
        EXPECT_EQ(t.isShieldEnabled, c.kind == ZombieType::ShieldPZ);
        EXPECT_EQ(t.isDiffuseEnable, c.kind == ZombieType::DiffusePZ);
        EXPECT_EQ(t.isNitroEnabled, c.kind == ZombieType::NitroPZ);
        // Down where it was met, its collider off: never collected twice.
        EXPECT_EQ(ZombieScene::anim(carrier), 2);
        EXPECT_EQ(carrier.agent->speed, 0.0f);
        EXPECT_FALSE(ZombieScene::colliderOf(carrier).getComponent<gh::CapsuleCollider>()->enabled());
        EXPECT_EQ(scene.s.gm->TargetCompleted, 0);
        EXPECT_EQ(scene.s.gm->Coins, 0);
        scene.placeTruck({-8.0f, 1.0f, 0.0f}, {15.0f, 0.0f, 0.0f});
        scene.seconds(1.0);
        EXPECT_EQ(scene.s.countLogged(c.line), 1);
        // This makes 5.5 s since the first start. The truck needs at most 8 / 15 = 0.53 s to reach
        // the carrier's centre and its front touches sooner, so the 5 s are over.
        scene.seconds(3.5);
        EXPECT_FALSE(alive);  // gone 5 s after it was met
    }
}

TEST_F(TruckRules, ACarrierMarkedCollectedInItsDataFallsAtOnceAndGivesNothing) {
    PowerUpZombie& carrier = z.carrier(ZombieType::HealthPZ, {0, 0, 0});
    // Set before the first frame, with the truck 30 m away, so the fall cannot come from a
    // contact.
    carrier.powerUpCollectd = true;
    z.frame();
    EXPECT_TRUE(z.s.logged("playerDied"));
    EXPECT_EQ(ZombieScene::anim(carrier), 2);
    EXPECT_EQ(z.truck().health, 100.0f);
}

TEST_F(TruckRules, ADangerousKindMetWithoutDiffuseOnlyLogsTheFailAndFlamesBurnOutAfterTheirLifetime) {
    gh::GameObject& registry = z.engine().createObject("Allparticles");
    Allparticles& effects = registry.addComponent<Allparticles>();
    effects.hitfireParticle = {"effects/HitFire"};
    effects.hitfireLifetime = 3.0f;
    int flames = 0;
    // Stands in for loading the effect: it counts each request and returns a bare object that can
    // be found by name.
    z.engine().setPrefabSource([&flames](gh::Engine& e, const std::string& prefab, std::string&) {
        ++flames;
        return &e.createObject("Flame");
    });
    struct Case {
        ZombieType kind;
        int flames;
    };
    for (Case c : {Case{ZombieType::BlasterZ, 0}, Case{ZombieType::FireZ, 1}, Case{ZombieType::DeformZ, 1}}) {
        EnemyZombie& e = z.attacker(c.kind, {30, 0, 0});
        z.frame();
        // Taken after the attacker's first frame, so only flames caused by the contact are
        // counted.
        const int before = flames;
        const float health = e.healthValue;
        z.truck().onCollisionEnter(contactWith(e));
        EXPECT_EQ(flames - before, c.flames) << int(c.kind);
        EXPECT_EQ(e.healthValue, health) << int(c.kind);
        EXPECT_EQ(z.truck().health, 100.0f);
        // The next attacker is placed on the same spot, so this one is removed first, and a frame
        // passes before the next is made.
        z.engine().destroy(e.gameObject());
        z.frame();
    }
    EXPECT_EQ(z.s.countLogged("levelfail"), 3);
    EXPECT_NE(z.engine().find("Flame"), nullptr);
    // The last flame was lit just before, so 3.1 s outlasts the 3 s lifetime of both flames.
    z.seconds(3.1);
    EXPECT_EQ(z.engine().find("Flame"), nullptr);
}
