#include <gtest/gtest.h>

#include <memory>

#include "autopilot/TargetPicker.h"
#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPrefs.h"
#include "truck/PlayerController.h"
#include "zombies/PowerUpZombie.h"
#include "zombies/ZombieMovement.h"

using namespace gh;

namespace {

struct Field {
    Engine engine;
    PlayerController* player = nullptr;
    Field() {
        engine.log().toStderr(false);
        engine.install(ServiceSlot::Prefs, std::make_unique<MemoryPrefs>());
        player = &engine.createObject("Truck").addComponent<PlayerController>();
        PlayerController::instance = player;
        player->maxhealth = player->health = 100.0f;
    }
    ~Field() { PlayerController::instance = nullptr; }
    template <class T> T& zombie(ZombieType kind, glm::vec3 at) {
        GameObject& o = engine.createObject("Zombie");
        o.transform().setPosition(at);
        T& z = o.addComponent<T>();
        z.Ztype = kind;
        return z;
    }
};

}  // namespace

TEST(TargetPicker, ChoosesWhatAHitCanUse) {
    struct Case {
        const char* what;
        ZombieType far, near;  // two walkers-or-carriers; the near one is at 10 m, the far at 40 m
        bool diffuse;
        bool nearDown;
        bool wantNear;
    };
    const Case cases[] = {
        {"the nearer walker", ZombieType::NormalEnenmy, ZombieType::NormalEnenmy, false, false, true},
        {"a walker lying down waits", ZombieType::NormalEnenmy, ZombieType::NormalEnenmy, false, true, false},
        {"a runner counts like a walker", ZombieType::NormalEnenmy, ZombieType::RunnerZ, false, false, true},
        {"a dangerous one is skipped without the diffuse power", ZombieType::NormalEnenmy, ZombieType::BlasterZ, false,
         false, false},
        {"and hit with it", ZombieType::NormalEnenmy, ZombieType::FireZ, true, false, true},
        {"a deform zombie too", ZombieType::NormalEnenmy, ZombieType::DeformZ, true, false, true},
    };
    for (const Case& c : cases) {
        Field f;
        f.player->isDiffuseEnable = c.diffuse;
        auto& far = f.zombie<ZombieMovement>(c.far, {0, 0, -40});
        auto& near = f.zombie<ZombieMovement>(c.near, {0, 0, -10});
        near.isinComa = c.nearDown;
        Enemy* got = TargetPicker(AutopilotSettings{}).pick(f.engine, {0, 0, 0});
        EXPECT_EQ(got, c.wantNear ? static_cast<Enemy*>(&near) : static_cast<Enemy*>(&far)) << c.what;
    }
}

TEST(TargetPicker, WaitsByAWalkerLyingDownOnlyWhileNothingElseStands) {
    Field f;
    auto& down = f.zombie<ZombieMovement>(ZombieType::NormalEnenmy, {0, 0, -10});
    down.isinComa = true;
    const AutopilotSettings settings;
    EXPECT_EQ(TargetPicker(settings).pick(f.engine, {0, 0, 0}), &down);
    auto& standing = f.zombie<ZombieMovement>(ZombieType::NormalEnenmy, {0, 0, -30});
    EXPECT_EQ(TargetPicker(settings).pick(f.engine, {0, 0, 0}), &standing);
}

TEST(TargetPicker, FetchesTheDiffuseCarrierBeforeADangerousZombie) {
    Field f;
    f.zombie<ZombieMovement>(ZombieType::BlasterZ, {0, 0, -5});
    auto& walker = f.zombie<ZombieMovement>(ZombieType::NormalEnenmy, {0, 0, -20});
    auto& diffuse = f.zombie<PowerUpZombie>(ZombieType::DiffusePZ, {0, 0, -60});
    const AutopilotSettings settings;
    EXPECT_EQ(TargetPicker(settings).pick(f.engine, {0, 0, 0}), &diffuse);
    // Once it is collected the walker is next; the power opens the blaster.
    diffuse.powerUpCollectd = true;
    EXPECT_EQ(TargetPicker(settings).pick(f.engine, {0, 0, 0}), &walker);
    f.player->isDiffuseEnable = true;
    EXPECT_NE(TargetPicker(settings).pick(f.engine, {0, 0, 0}), &walker);
}

TEST(TargetPicker, HealthFirstWhenHurtAndNothingWhenAllIsDone) {
    Field f;
    f.zombie<ZombieMovement>(ZombieType::NormalEnenmy, {0, 0, -10});
    auto& health = f.zombie<PowerUpZombie>(ZombieType::HealthPZ, {0, 0, -30});
    const AutopilotSettings settings;
    EXPECT_NE(TargetPicker(settings).pick(f.engine, {0, 0, 0}), &health);
    f.player->health = 30.0f;
    EXPECT_EQ(TargetPicker(settings).pick(f.engine, {0, 0, 0}), &health);

    Field empty;
    auto& dead = empty.zombie<ZombieMovement>(ZombieType::NormalEnenmy, {0, 0, -10});
    dead.isdead = true;
    empty.zombie<PowerUpZombie>(ZombieType::TimePZ, {0, 0, -10}).powerUpCollectd = true;
    EXPECT_EQ(TargetPicker(settings).pick(empty.engine, {0, 0, 0}), nullptr);
}
