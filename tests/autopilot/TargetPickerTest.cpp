/*
 * Puts a player and a few zombies into a small engine and checks which zombie `TargetPicker::pick`
 * returns, compared by pointer. The table tests build a new `Field` for each case, so no zombie or
 * health value carries over from one to the next. The default `TruckView` stands at the origin and
 * looks along -z, so a zombie at z = -10 is 10 m ahead and one at z = 18 is behind. Later tests
 * pass the optional arguments of `pick` in turn: a target to leave out, the target now driven at,
 * and a function that measures the way.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestEngine.h"
#include "autopilot/TargetPicker.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "truck/PlayerController.h"
#include "zombies/PowerUpZombie.h"
#include "zombies/ZombieMovement.h"

using namespace gh;

namespace {

// An engine with a living player in it. `PlayerController::instance` is one static pointer, so the
// newest `Field` supplies the player even while an older one still exists. The destructor body
// runs before the members are destroyed, so the pointer is cleared while the engine still stands
// and never dangles between tests.
struct Field {
    Engine engine;
    PlayerController* player = nullptr;
    Field() {
        gh::test::setUpEngine(engine, {gh::ServiceSlot::Prefs});
        player = &engine.createObject("Truck").addComponent<PlayerController>();
        PlayerController::instance = player;
        // Full health is the starting point, so a health carrier has no use until a test lowers
        // `health`. Tests leave `maxhealth` at 100, which lets them read `health` as a percentage.
        player->maxhealth = player->health = 100.0f;
    }
    ~Field() { PlayerController::instance = nullptr; }
    // The component lives in the engine's object, so the returned reference is good for as long as
    // the `Field` is. `T` decides which class stands for the zombie and `kind` is set separately;
    // the caller has to pass two that belong together.
    template <class T> T& zombie(ZombieType kind, glm::vec3 at) {
        GameObject& o = engine.createObject("Zombie");
        o.transform().setPosition(at);
        T& z = o.addComponent<T>();
        z.Ztype = kind;
        return z;
    }
};

}  // namespace

// The far zombie is a standing walker in each case, so there is always something valid to fall
// back on. When the near one is refused, the expected answer is that walker and not null.
TEST(TargetPicker, ChoosesWhatAHitCanUse) {
    struct Case {
        const char* what;
        ZombieType far, near;  // two walkers-or-carriers; the near one is at 10 m, the far at 20 m
        bool diffuse;
        bool nearDown;
        bool wantNear;
    };
    const Case cases[] = {
        {"the nearer walker", ZombieType::NormalEnenmy, ZombieType::NormalEnenmy, false, false, true},
        {"a walker lying down is up too late", ZombieType::NormalEnenmy, ZombieType::NormalEnenmy, false, true, false},
        {"a runner counts like a walker", ZombieType::NormalEnenmy, ZombieType::RunnerZ, false, false, true},
        {"a dangerous one is skipped without the diffuse power", ZombieType::NormalEnenmy, ZombieType::BlasterZ, false,
         false, false},
        {"and hit with it", ZombieType::NormalEnenmy, ZombieType::FireZ, true, false, true},
        {"a deform zombie too", ZombieType::NormalEnenmy, ZombieType::DeformZ, true, false, true},
    };
    for (const Case& c : cases) {
        Field f;
        f.player->isDiffuseEnable = c.diffuse;
        auto& far = f.zombie<ZombieMovement>(c.far, {0, 0, -20});
        auto& near = f.zombie<ZombieMovement>(c.near, {0, 0, -10});
        near.isinComa = c.nearDown;
        Enemy* got = TargetPicker(AutopilotSettings{}).pick(f.engine, TruckView{});
        EXPECT_EQ(got, c.wantNear ? static_cast<Enemy*>(&near) : static_cast<Enemy*>(&far)) << c.what;
    }
}

// Lying down costs time, but not without limit. A walker down at 10 m loses to one standing at 20
// m and wins against one at 60 m. The last two cases keep the distance at 18 m and change just the
// side: ahead, the standing one wins; behind, the turn makes it lose.
TEST(TargetPicker, WeighsTheTimeToReachATarget) {
    struct Case {
        const char* what;
        glm::vec3 down, standing;  // a walker lying down, another standing
        bool wantDown;
    };
    const Case cases[] = {
        {"nothing else stands: the one lying down", {0, 0, -10}, {0, 0, 0}, true},
        {"one standing a little farther: that one", {0, 0, -10}, {0, 0, -20}, false},
        {"one standing far off: the near one, up again by the time it would be reached", {0, 0, -10}, {0, 0, -60},
         true},
        {"one standing behind the truck costs the turn", {0, 0, -10}, {0, 0, 18}, true},
        {"the same ahead does not", {0, 0, -10}, {0, 0, -18}, false},
    };
    const AutopilotSettings settings;
    for (const Case& c : cases) {
        Field f;
        auto& down = f.zombie<ZombieMovement>(ZombieType::NormalEnenmy, c.down);
        down.isinComa = true;
        ZombieMovement* standing = nullptr;
        // A zero vector in the table means no second zombie, so a case can't place one at the
        // origin. `standing` then stays null, and such a case has to want the one lying down.
        if (c.standing != glm::vec3(0.0f)) standing = &f.zombie<ZombieMovement>(ZombieType::NormalEnenmy, c.standing);
        Enemy* got = TargetPicker(settings).pick(f.engine, TruckView{});
        EXPECT_EQ(got, c.wantDown ? static_cast<Enemy*>(&down) : static_cast<Enemy*>(standing)) << c.what;
    }
}

// The near zombie stands 30 m closer than the walker, so distance speaks for it and it loses just
// when the hit would be wasted. With 3 taken per hit, a deform zombie with 3 health dies at once,
// while one with 5 is left with 2 after the power is spent. The carriers have 0 health here, and
// that alone doesn't rule them out: the hurt player still gets one.
TEST(TargetPicker, LeavesWhatAHitCannotUse) {
    struct Case {
        const char* what;
        ZombieType near;
        float nearHealth;
        float playerHealth;
        bool wantNear;
    };
    // Truck 3: one hit takes 3.
    const Case cases[] = {
        {"a deform zombie one hit kills, with the power on", ZombieType::DeformZ, 3, 100, true},
        {"one that two hits kill: its first hit would use the power up", ZombieType::DeformZ, 5, 100, false},
        {"a blaster takes several hits: fine, the power lasts", ZombieType::BlasterZ, 10, 100, true},
        {"a health carrier at full health: no use", ZombieType::HealthPZ, 0, 100, false},
        {"a health carrier when hurt", ZombieType::HealthPZ, 0, 60, true},
        {"a time carrier without a countdown: no use", ZombieType::TimePZ, 0, 100, false},
    };
    for (const Case& c : cases) {
        Field f;
        // The selected truck is read from the prefs, which is why `Field` sets up that service.
        // Without this line the hit strength behind the table's numbers would not be settled.
        f.engine.prefs().setInt("SelectedCar", 3);
        f.player->isDiffuseEnable = true;
        f.player->health = c.playerHealth;
        auto& far = f.zombie<ZombieMovement>(ZombieType::NormalEnenmy, {0, 0, -40});
        Enemy* near = nullptr;
        // Relies on the order of `ZombieType`: values up to `DiffusePZ` are built as
        // `PowerUpZombie`, later ones as `ZombieMovement`. A walking kind inserted before
        // `DiffusePZ` would get the wrong component here.
        if (int(c.near) <= int(ZombieType::DiffusePZ)) near = &f.zombie<PowerUpZombie>(c.near, {0, 0, -10});
        else near = &f.zombie<ZombieMovement>(c.near, {0, 0, -10});
        near->healthValue = c.nearHealth;
        Enemy* got = TargetPicker(AutopilotSettings{}).pick(f.engine, TruckView{});
        EXPECT_EQ(got, c.wantNear ? near : static_cast<Enemy*>(&far)) << c.what;
    }
}

// The three distances work against the expected order: blaster at 5 m, walker at 20 m, carrier at
// 60 m. The carrier wins although it is farthest, because it opens up the blaster. The last check
// works by exclusion: with the carrier collected and the power on, the blaster outranks the
// walker.
TEST(TargetPicker, FetchesTheDiffuseCarrierBeforeADangerousZombie) {
    Field f;
    f.zombie<ZombieMovement>(ZombieType::BlasterZ, {0, 0, -5});
    auto& walker = f.zombie<ZombieMovement>(ZombieType::NormalEnenmy, {0, 0, -20});
    auto& diffuse = f.zombie<PowerUpZombie>(ZombieType::DiffusePZ, {0, 0, -60});
    const AutopilotSettings settings;
    EXPECT_EQ(TargetPicker(settings).pick(f.engine, TruckView{}), &diffuse);
    // Once it is collected the walker is next; the power opens the blaster.
    diffuse.powerUpCollectd = true;
    EXPECT_EQ(TargetPicker(settings).pick(f.engine, TruckView{}), &walker);
    f.player->isDiffuseEnable = true;
    EXPECT_NE(TargetPicker(settings).pick(f.engine, TruckView{}), &walker);
}

TEST(TargetPicker, HealthFirstWhenHurtAndNothingWhenAllIsDone) {
    Field f;
    f.zombie<ZombieMovement>(ZombieType::NormalEnenmy, {0, 0, -10});
    auto& health = f.zombie<PowerUpZombie>(ZombieType::HealthPZ, {0, 0, -30});
    const AutopilotSettings settings;
    EXPECT_NE(TargetPicker(settings).pick(f.engine, TruckView{}), &health);
    f.player->health = 30.0f;
    EXPECT_EQ(TargetPicker(settings).pick(f.engine, TruckView{}), &health);

    // From here on the static player is the one of `empty`, so `f` must not be picked from again.
    // A dead walker and a collected carrier both stay in the engine as objects, yet neither counts
    // as a target, and the result is null.
    Field empty;
    auto& dead = empty.zombie<ZombieMovement>(ZombieType::NormalEnenmy, {0, 0, -10});
    dead.isdead = true;
    empty.zombie<PowerUpZombie>(ZombieType::TimePZ, {0, 0, -10}).powerUpCollectd = true;
    EXPECT_EQ(TargetPicker(settings).pick(empty.engine, TruckView{}), nullptr);
}

// The third argument leaves one target out for that call alone. The picker is const and keeps no
// memory of it: after `near` was left out once, it is chosen again as soon as `far` is the one
// named.
TEST(TargetPicker, LeavesTheTargetItStalledOnForAnother) {
    Field f;
    auto& near = f.zombie<ZombieMovement>(ZombieType::NormalEnenmy, {0, 0, -10});
    auto& far = f.zombie<ZombieMovement>(ZombieType::NormalEnenmy, {0, 0, -40});
    const AutopilotSettings settings;
    const TargetPicker picker(settings);
    EXPECT_EQ(picker.pick(f.engine, TruckView{}), &near);
    EXPECT_EQ(picker.pick(f.engine, TruckView{}, &near), &far);
    EXPECT_EQ(picker.pick(f.engine, TruckView{}, &far), &near);
    // The only one left: none for now, the truck rolls on.
    far.isdead = true;
    EXPECT_EQ(picker.pick(f.engine, TruckView{}, &near), nullptr);
}

// The fourth argument is the present target, which gets an advantage. At 20 m it holds against one
// at 17 m, a gain of 3 m, but not against one at 8 m, a gain of 12 m. The first pick, made without
// that argument, proves that the other would win on distance, so keeping the old one is due to the
// argument.
TEST(TargetPicker, KeepsItsTargetUnlessAnotherIsClearlySooner) {
    struct Case {
        const char* what;
        float other;  // m ahead of the truck; the one it drives at now is 20 m ahead
        bool wantKept;
    };
    const Case cases[] = {
        {"one a little nearer: it keeps on, instead of swinging between the two", 17, true},
        {"one much nearer: that one", 8, false},
    };
    const AutopilotSettings settings;
    for (const Case& c : cases) {
        Field f;
        auto& current = f.zombie<ZombieMovement>(ZombieType::NormalEnenmy, {0, 0, -20});
        auto& other = f.zombie<ZombieMovement>(ZombieType::NormalEnenmy, {0, 0, -c.other});
        EXPECT_EQ(TargetPicker(settings).pick(f.engine, TruckView{}), &other) << c.what << ": by itself the nearer";
        Enemy* got = TargetPicker(settings).pick(f.engine, TruckView{}, nullptr, &current);
        EXPECT_EQ(got, c.wantKept ? static_cast<Enemy*>(&current) : static_cast<Enemy*>(&other)) << c.what;
    }
}

TEST(TargetPicker, WeighsTheWayThereNotTheStraightLine) {
    struct Case {
        const char* what;
        float wallDetour;  // m the way to the nearer one goes round a wall
        bool wantNear;
    };
    const Case cases[] = {
        {"an open way: the nearer", 0, true},
        {"a wall between, the way round it long: the farther", 60, false},
    };
    const AutopilotSettings settings;
    for (const Case& c : cases) {
        Field f;
        auto& near = f.zombie<ZombieMovement>(ZombieType::NormalEnenmy, {0, 0, -10});
        auto& far = f.zombie<ZombieMovement>(ZombieType::NormalEnenmy, {0, 0, -30});
        // Stands in for route finding: the straight distance from the truck at the origin, plus
        // the detour if the point asked about is within 0.1 m of the near zombie. With a detour of
        // 60 the near one costs 10 + 60 = 70 m against 30 m for the far one, so the far one wins.
        const TargetPicker::Way way = [&](const glm::vec3& to) {
            return glm::length(to) + (glm::length(to - near.transform().position()) < 0.1f ? c.wallDetour : 0.0f);
        };
        Enemy* got = TargetPicker(settings).pick(f.engine, TruckView{}, nullptr, nullptr, way);
        EXPECT_EQ(got, c.wantNear ? static_cast<Enemy*>(&near) : static_cast<Enemy*>(&far)) << c.what;
    }
}

// The carrier is 10 m farther than the walker throughout, so it wins on need alone. Without
// attackers the change comes somewhere between 70 and 50 health; two attackers are enough to bring
// it about at 70 already, one is not.
TEST(TargetPicker, FetchesHealthBeforeItRunsLowAndOutOfARing) {
    struct Case {
        const char* what;
        float health;  // of 100
        int attackers;
        bool wantHealth;
    };
    // A walker 10 m ahead, a health carrier 20 m ahead.
    const Case cases[] = {
        {"healthy: no use", 90, 0, false},
        {"a little hurt: the walker first", 70, 0, false},
        {"halfway down, before it is low: the carrier", 50, 0, true},
        {"a little hurt, two attacking: out of the ring to the carrier", 70, 2, true},
        {"one attacking is no ring", 70, 1, false},
    };
    const AutopilotSettings settings;
    for (const Case& c : cases) {
        Field f;
        f.player->health = c.health;
        auto& walker = f.zombie<ZombieMovement>(ZombieType::NormalEnenmy, {0, 0, -10});
        auto& health = f.zombie<PowerUpZombie>(ZombieType::HealthPZ, {0, 0, -20});
        TruckView truck;
        // The number of attackers reaches the picker through the truck's view. It isn't counted
        // from the zombies in the engine, where just one walker stands.
        truck.attackers = c.attackers;
        Enemy* got = TargetPicker(settings).pick(f.engine, truck);
        EXPECT_EQ(got, c.wantHealth ? static_cast<Enemy*>(&health) : static_cast<Enemy*>(&walker)) << c.what;
    }
}
