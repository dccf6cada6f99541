/*
 * Spawns the zombie prefabs in a running headless level and checks their wiring, poses and shapes,
 * and the harm one kind does to a parked truck. The fixture starts the services, writes the
 * progress, loads the scene and lets the opening pass; the tests then place prefabs and advance
 * the game frame by frame. The last test stands apart: it loads the splash and menu scenes, each
 * in an engine of its own, and looks at the zombies already placed there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "HeadlessGame.h"
#include "common/VehicleController.h"
#include "level/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/data/SceneLoader.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/HealthBar.h"
#include "platform/render/Model.h"
#include "truck/PlayerController.h"
#include "zombies/EnemyZombie.h"
#include "zombies/PowerUpZombie.h"
#include "zombies/RunnerZombie.h"
#include "zombies/ZombieMovement.h"
#include "zombies/colliderScript.h"

namespace {

// The first level's layout of Theme1 as the game runs it headless, briefing closed, truck 1 parked.
class ZombiePrefabs : public ::testing::Test {
protected:
    void SetUp() override {
        startHeadless(e, loader, "grimhaul-zombie-prefabs");
        // A failed ASSERT in startHeadless leaves only that function, so the setup has to stop
        // here by itself.
        if (HasFatalFailure()) return;
        // Level 6 has layout index (6 - 1) % 5 = 0. The progress must be written before the scene
        // loads.
        e.prefs().setInt("selectedLevel", 6);
        e.prefs().setInt("SelectedCar", 1);
        e.prefs().setInt("DiffLevel", 0);
        ASSERT_TRUE(e.loadSceneNow("Theme1")) << e.lastLoadError();
        GameManager::instance->CloseTargetPanel();
        seconds(6.0);  // the opening orbit is over
    }
    // Runs whole frames of a sixtieth of a second, rounded to the nearest: 0.1 s is 6 frames, 2 s
    // is 120. Adding 0.5 keeps a product just below a whole number from losing a frame.
    void seconds(double s) {
        for (int i = 0, n = int(s * 60.0 + 0.5); i < n; ++i) e.frame(gh::Time::TicksPerSecond / 60);
    }
    gh::GameObject& spawn(const std::string& prefab, const glm::vec3& at) {
        // The quaternion takes w first, so this is no rotation.
        gh::GameObject* z = e.instantiate(prefab, at, glm::quat(1, 0, 0, 0));
        // An ASSERT works only in a function that returns void, so this one, which returns a
        // reference, uses EXPECT.
        EXPECT_NE(z, nullptr) << prefab;
        return *z;
    }
    gh::Engine e;
    gh::SceneLoader loader{GH_ASSETS_DIR};
};

// The three classes are tried in turn, as each is asked for its own health field. Any other zombie
// gives null, which the carriers' cases count on.
gh::GameObject* healthBarOf(Enemy& z) {
    if (auto* a = dynamic_cast<EnemyZombie*>(&z)) return a->health.get();
    if (auto* r = dynamic_cast<RunnerZombie*>(&z)) return r->health.get();
    if (auto* w = dynamic_cast<ZombieMovement*>(&z)) return w->health.get();
    return nullptr;
}

}  // namespace

TEST_F(ZombiePrefabs, EachIsWiredForItsKind) {
    struct Case {
        const char* prefab;
        ZombieType kind;
        const char* tag;
        bool healthBar;
    };
    const Case cases[] = {
        {"zombies/Blaster", ZombieType::BlasterZ, "EnemyZombie", true},
        {"zombies/Deform", ZombieType::DeformZ, "EnemyZombie", true},
        {"zombies/Fire", ZombieType::FireZ, "EnemyZombie", true},
        {"zombies/Runner", ZombieType::RunnerZ, "EnemyZombie", true},
        {"zombies/Walker", ZombieType::NormalEnenmy, "EnemyZombie", true},
        {"zombies/CarrierHealth", ZombieType::HealthPZ, "PZombie", false},
        {"zombies/CarrierTime", ZombieType::TimePZ, "PZombie", false},
        {"zombies/CarrierShield", ZombieType::ShieldPZ, "PZombie", false},
        {"zombies/CarrierDiffuse", ZombieType::DiffusePZ, "PZombie", false},
        {"zombies/CarrierNitro", ZombieType::NitroPZ, "PZombie", false},
    };
    // Moved on by 4 before each spawn, so the ten zombies stand in a row from x -20 to 16 and not
    // on top of one another.
    float x = -24.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        gh::GameObject& z = spawn(c.prefab, {x += 4.0f, 0, -25});
        // Six frames pass before the zombie is examined, so it is checked in the running game and
        // not just as instantiated.
        seconds(0.1);
        Enemy* enemy = z.getComponent<Enemy>();
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->Ztype, c.kind);
        gh::Transform* collider = z.transform().find("Collider");
        ASSERT_NE(collider, nullptr);
        EXPECT_EQ(collider->gameObject().tag, c.tag);
        const colliderScript* relay = collider->gameObject().getComponent<colliderScript>();
        ASSERT_NE(relay, nullptr);
        // The relay on the child must point back to this very zombie, not merely to one of the
        // same kind.
        EXPECT_EQ(relay->enemy.get(), enemy);
        ASSERT_NE(z.getComponent<gh::NavMeshAgent>(), nullptr);
        EXPECT_NE(z.getComponentInChildren<gh::Model>(), nullptr);
        gh::GameObject* bar = healthBarOf(*enemy);
        // A bar counts only if the object is set and also holds the HealthBar component; a carrier
        // must fail at least one of the two.
        EXPECT_EQ(bar != nullptr && bar->getComponent<gh::HealthBar>() != nullptr, c.healthBar);
        // Every "Anim" value has its own pose; 3 is the run.
        gh::Animator* anim = z.getComponent<gh::Animator>();
        ASSERT_NE(anim, nullptr);
        // A set drops repeats, so its size reaches 4 only if no two values share a pose.
        std::set<std::string> poses;
        for (int value : {0, 1, 2, 3}) {
            anim->setInteger("Anim", value);
            poses.insert(anim->pose());
        }
        EXPECT_EQ(poses.size(), 4u);
        // The loop ends on 3, so the animator still holds the run here; another order of values
        // would break this line.
        EXPECT_EQ(anim->pose(), "run");
    }
}

TEST_F(ZombiePrefabs, TheDangerousKindsDifferInShapeNotOnlyInColour) {
    // Each model's parts with their colours left out.
    auto shapeOf = [&](const char* prefab) {
        gh::GameObject& z = spawn(prefab, {0, 0, -25});
        std::vector<std::tuple<int, float, float, float>> parts;
        for (const gh::ModelPart& p : z.getComponentInChildren<gh::Model>()->parts)
            parts.emplace_back(int(p.shape), p.size.x, p.size.y, p.size.z);
        // Sorted, so two models with the same parts listed in another order count as equal. Where
        // the parts sit is not compared either.
        std::sort(parts.begin(), parts.end());
        return parts;
    };
    const auto blaster = shapeOf("zombies/Blaster");
    const auto deform = shapeOf("zombies/Deform");
    const auto fire = shapeOf("zombies/Fire");
    // All three pairs are compared, since two kinds that both differ from a third may still equal
    // each other.
    EXPECT_NE(blaster, deform);
    EXPECT_NE(blaster, fire);
    EXPECT_NE(deform, fire);
}

TEST_F(ZombiePrefabs, ADeformZombieAgainstTheParkedTruckHurtsAndDentsItsBody) {
    VehicleController* truck = VehicleController::active.get();
    ASSERT_NE(truck, nullptr);
    const gh::Transform& t = truck->transform();
    // Placed 1.7 to the truck's own right, whichever way it faces; the height is then set to 0
    // rather than taken from the truck.
    glm::vec3 beside = t.position() + t.right() * 1.7f;
    beside.y = 0.0f;
    EnemyZombie* z = spawn("zombies/Deform", beside).getComponent<EnemyZombie>();
    z->isfollowpath = true;  // it stays where it is put
    seconds(0.5);
    // The attack must be under way before the health is read, so the next two seconds measure a
    // steady attack without the lead-up.
    ASSERT_TRUE(z->Attcking);
    const float before = PlayerController::instance->health;
    seconds(2.0);
    // 20 lost over 2 seconds is 10 a second; the margin of 1 allows for where hits fall against
    // the frames.
    EXPECT_NEAR(before - PlayerController::instance->health, 20.0f, 1.0f);
    EXPECT_GT(truck->deepestDent(), 0.1f);
    EXPECT_EQ(z->ZombieAnim->getInteger("Anim"), 1);
}

// The zombies standing about in the splash and the menu are scenery: no health bar over them.
TEST(DecorationZombies, ShowNoHealthBar) {
    struct Case {
        const char* scene;
        std::vector<std::string> zombies;
    };
    const Case cases[] = {{"Splash", {"ZombieLeft", "ZombieRight"}}, {"Menu", {"MenuCar/Zombie"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // A new engine for each scene, so nothing from the splash is left when the menu's bars are
        // gathered.
        gh::Engine e;
        gh::SceneLoader loader{GH_ASSETS_DIR};
        startHeadless(e, loader, "grimhaul-decoration-zombies");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(e.loadSceneNow(c.scene)) << e.lastLoadError();
        e.frame(gh::Time::TicksPerSecond / 60);
        for (const std::string& name : c.zombies) {
            gh::GameObject* zombie = e.find(name);
            ASSERT_NE(zombie, nullptr) << name;
            ASSERT_NE(zombie->getComponent<gh::Model>(), nullptr) << name;
            const gh::Transform* bar = zombie->transform().find("health");
            // The bar has to be there but switched off; a zombie with no such child fails the
            // test.
            ASSERT_NE(bar, nullptr) << name;
            EXPECT_FALSE(bar->gameObject().activeInHierarchy()) << name;
        }
        // Covers the whole scene, so a bar showing over something not named in the table is caught
        // too.
        for (gh::HealthBar* bar : e.liveComponentsOf<gh::HealthBar>()) {
            EXPECT_FALSE(bar->isActiveAndEnabled()) << bar->gameObject().name;
        }
    }
}
