#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/data/SceneLoader.h"
#include "platform/nav/NavMeshAgent.h"
#include "truck/PlayerController.h"
#include "zombies/RunnerZombie.h"
#include "zombies/ZombieMovement.h"

namespace {

// A target-free level as the game runs it headless: its spawner's walkers and runners, made with no
// route of their own, take up one of the level's routes and walk it on the real navmesh; a walker
// near a target point leaves it for the chase, as the layout's own walkers do.
struct TargetFreeLevel {
    int level, theme;
    bool runners;  // the spawner makes runners as well as walkers
};

class SpawnedZombies : public ::testing::TestWithParam<TargetFreeLevel> {
protected:
    void SetUp() override {
        startHeadless(e, loader, "grimhaul-spawned-zombies");
        if (HasFatalFailure()) return;
        e.prefs().setInt("selectedLevel", GetParam().level);
        e.prefs().setInt("SelectedCar", 1);
        ASSERT_TRUE(e.loadSceneNow("Theme" + std::to_string(GetParam().theme))) << e.lastLoadError();
        GameManager::instance->CloseTargetPanel();
        PlayerController::instance->health = 1e6f;  // parked the whole time
    }
    void seconds(double s) {
        for (int i = 0, n = int(s * 60.0 + 0.5); i < n; ++i) e.frame(gh::Time::TicksPerSecond / 60);
    }
    // The spawner's zombies stand at the top of the scene, the layout's inside their layout.
    std::vector<Enemy*> spawned() {
        std::vector<Enemy*> out;
        for (const auto& o : e.objects())
            if (Enemy* z = o->getComponent<Enemy>(); z && !o->transform().parent()) out.push_back(z);
        return out;
    }
    static std::vector<gh::Ref<gh::GameObject>> routeOf(Enemy& z) {
        if (auto* w = dynamic_cast<ZombieMovement*>(&z)) return w->refPoints;
        if (auto* r = dynamic_cast<RunnerZombie*>(&z)) return r->refPoints;
        return {};
    }
    gh::Engine e;
    gh::SceneLoader loader{GH_ASSETS_DIR};
};

bool inside(const gh::GameObject& o, const gh::GameObject& layout) {
    for (const gh::Transform* t = &o.transform(); t; t = t->parent())
        if (&t->gameObject() == &layout) return true;
    return false;
}

}  // namespace

TEST_P(SpawnedZombies, WalkTheRoutesOfTheirLevel) {
    seconds(9.5);  // all ten made
    const std::vector<Enemy*> zombies = spawned();
    ASSERT_EQ(zombies.size(), 10u);
    const gh::GameObject* layout = nullptr;
    for (const auto& l : GameManager::instance->levels)
        if (l && l->activeInHierarchy()) layout = l.get();
    ASSERT_NE(layout, nullptr);
    struct Watch {
        Enemy* zombie;
        glm::vec3 from;
        bool soughtRoutePoint = false;
        bool drawnOff = false;  // a walker that left its route for a target point near it
    };
    std::vector<Watch> watched;
    for (Enemy* z : zombies) {
        const auto route = routeOf(*z);
        EXPECT_FALSE(route.empty()) << z->gameObject().name;
        for (const auto& p : route) EXPECT_TRUE(p && inside(*p, *layout)) << z->gameObject().name;
        watched.push_back({z, z->transform().position()});
    }
    for (int frame = 0; frame < 60 * 20; ++frame) {
        seconds(1.0 / 60.0);
        for (Watch& w : watched) {
            const gh::NavMeshAgent* agent = w.zombie->getComponent<gh::NavMeshAgent>();
            for (const auto& p : routeOf(*w.zombie))
                if (p && agent->hasDestination() && glm::distance(agent->destination(), p->transform().position()) < 0.5f)
                    w.soughtRoutePoint = true;
            if (auto* walker = dynamic_cast<ZombieMovement*>(w.zombie); walker && !walker->isfollowpath) w.drawnOff = true;
        }
    }
    int walking = 0, runners = 0;
    for (const Watch& w : watched) {
        if (w.drawnOff) continue;
        ++walking;
        runners += dynamic_cast<RunnerZombie*>(w.zombie) != nullptr;
        const std::string name = w.zombie->gameObject().name;
        EXPECT_TRUE(w.soughtRoutePoint) << name << " made at x " << w.from.x;
        EXPECT_GT(glm::distance(w.zombie->transform().position(), w.from), 5.0f) << name << " made at x " << w.from.x;
    }
    if (GetParam().runners) {
        EXPECT_GT(runners, 0);
    }
    EXPECT_GT(walking, runners) << "walkers as well";
}

// Theme1's layouts are made by hand, the others written by the level script.
INSTANTIATE_TEST_SUITE_P(TargetFreeLevels, SpawnedZombies,
                         ::testing::Values(TargetFreeLevel{8, 3, true}, TargetFreeLevel{23, 1, false}));
