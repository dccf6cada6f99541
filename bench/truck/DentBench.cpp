// One dent of the real truck body, the mesh the renderer draws, beside a plain copy of the same
// vertex buffer in the same run: the goal is a dent within three copies. And a level frame with five
// deform zombies denting the parked truck ten times a second each, dents on and off.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "RealTruck.h"
#include "TempFolder.h"
#include "TestEngine.h"
#include "app/AppServices.h"
#include "level/GameManager.h"
#include "zombies/EnemyZombie.h"

namespace {

void BM_CopyBodyVertices(benchmark::State& state) {
    TruckWorld w;
    if (!w.make(1)) return state.SkipWithError("no truck");
    const std::vector<glm::vec3>& from = w.body().mesh->vertices;
    std::vector<glm::vec3> to(from.size());
    for (auto _ : state) {
        std::copy(from.begin(), from.end(), to.begin());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.counters["vertices"] = double(from.size());
}
BENCHMARK(BM_CopyBodyVertices);

// A deform zombie's attack on the truck's side, as the game makes it ten times a second.
void BM_DentBody(benchmark::State& state) {
    TruckWorld w;
    if (!w.make(1)) return state.SkipWithError("no truck");
    const gh::Transform& z = w.zombie(w.truck->transform().right() * 1.5f);
    for (auto _ : state) {
        w.attack(z);
        benchmark::ClobberMemory();
    }
    state.counters["vertices"] = double(w.body().mesh->vertices.size());
    state.counters["moved"] = double(w.movedVertices());
}
BENCHMARK(BM_DentBody);

}  // namespace

namespace {

// Theme1 with truck 1 parked and five deform zombies standing against it, attacking ten times a
// second each; with dents on and off, so the difference is what denting costs a frame.
void BM_FrameWithFiveDeformZombies(benchmark::State& state) {
    gh::test::TempFolder data{"grimhaul-dent-bench"};  // outlives the engine's saved progress
    gh::Engine e;
    e.log().toStderr(false);
    gh::AppOptions options;
    options.headless = true;
    options.dataDir = data.path().string();
    if (!gh::installServices(e, options)) return state.SkipWithError("no services");
    gh::test::setUpEngine(e, {gh::ServiceSlot::Prefs});
    gh::SceneLoader loader{GH_ASSETS_DIR};
    std::string error;
    if (!loader.attach(e, error)) return state.SkipWithError(error.c_str());
    e.prefs().setInt("selectedLevel", 6);
    e.prefs().setInt("SelectedCar", 1);
    if (!e.loadSceneNow("Theme1")) return state.SkipWithError("no Theme1");
    GameManager::instance->CloseTargetPanel();
    const int64_t frame = gh::Time::TicksPerSecond / 60;
    for (int i = 0; i < 360; ++i) e.frame(frame);
    VehicleController* truck = VehicleController::active.get();
    TruckStatus* player = TruckStatus::instance;
    if (!truck || !player) return state.SkipWithError("no truck in play");
    truck->dentEnabled = state.range(0) != 0;
    player->health = player->maxhealth = 1e6f;  // it must outlast the run
    const gh::Transform& t = truck->transform();
    const glm::vec3 around[] = {t.right() * 1.7f - t.forward(), t.right() * 1.7f + t.forward(), -t.right() * 1.7f,
                                t.forward() * 2.7f, -t.forward() * 2.7f};
    std::vector<EnemyZombie*> zombies;
    for (const glm::vec3& offset : around) {
        glm::vec3 at = t.position() + offset;
        at.y = 0.0f;
        gh::GameObject* z = e.instantiate("zombies/Deform", at, glm::quat(1, 0, 0, 0));
        if (!z) return state.SkipWithError("no deform zombie prefab");
        zombies.push_back(z->getComponent<EnemyZombie>());
        zombies.back()->isfollowpath = true;
    }
    for (int i = 0; i < 30; ++i) e.frame(frame);
    int attacking = 0;
    for (EnemyZombie* z : zombies) attacking += z->Attcking;
    const float before = player->health;
    int64_t frames = 0;
    for (auto _ : state) {
        e.frame(frame);
        ++frames;
    }
    state.counters["attacking"] = attacking;
    state.counters["blows/s"] = double(before - player->health) * 60.0 / double(std::max<int64_t>(1, frames));
}
BENCHMARK(BM_FrameWithFiveDeformZombies)->ArgName("dents")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
