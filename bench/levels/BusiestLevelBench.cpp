// A frame of the busiest level (the most zombies walking, the spawner's ten among them) with the
// truck driving circles through them: the game's own CPU time a frame headless, and the frame
// time drawn at 1280x720 under whatever GL the machine has (Mesa's software renderer here).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "TempFolder.h"
#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "common/LevelTable.h"
#include "common/VehicleController.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/data/SceneLoader.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Renderer.h"
#include "platform/vehicle/Vehicle.h"
#include "truck/PlayerController.h"
#include "zombies/Enemy.h"

namespace gh {
namespace {

constexpr double Frame = 1.0 / 60.0;

struct Level {
    test::TempFolder data{"gh_level_bench"};  // outlives the engine's saved progress
    Engine engine;
    std::unique_ptr<SceneLoader> loader;
};

// The level set up as the level selection starts it, its briefing closed and the truck
// driving a wide circle, run until the spawner has made its zombies.
bool start(benchmark::State& state, Level& l, int level) {
    AppOptions options;
    options.assetsDir = GH_ASSETS_DIR;
    options.dataDir = l.data.path().string();
    options.headless = true;
    l.engine.log().toStderr(false);
    if (!installServices(l.engine, options)) return state.SkipWithError("services did not start"), false;
    l.loader = std::make_unique<SceneLoader>(options.assetsDir);
    std::string error;
    if (!l.loader->attach(l.engine, error)) return state.SkipWithError(error.c_str()), false;
    Prefs& prefs = l.engine.prefs();
    prefs.setInt("SelectedCar", 1);
    prefs.setInt("firstTime", 1);
    prefs.setInt("selectedLevel", level);
    prefs.setInt("LevelsUnlocked", level);
    prefs.setInt("DiffLevel", LevelTable::difficultyOf(level));
    const std::string scene = LevelTable::themeScene(LevelTable::themeOf(level));
    if (!l.engine.loadSceneNow(scene)) return state.SkipWithError(l.engine.lastLoadError().c_str()), false;
    l.engine.frameSeconds(Frame);
    GameManager* gm = GameManager::instance;
    if (!gm || !PlayerController::instance) return state.SkipWithError("no level controller or truck"), false;
    gm->CloseTargetPanel();
    // The level must go on however long the measure takes: no end of time, no worn-out truck.
    gm->time_to_complete = 1e7f;
    PlayerController::instance->health = 1e7f;
    for (int i = 0; i < 12 * 60; ++i) {
        if (VehicleController* truck = VehicleController::active.get())
            if (Vehicle* v = truck->gameObject().getComponent<Vehicle>()) v->setControls({0.7f, 0.0f, 0.35f});
        l.engine.frameSeconds(Frame);
    }
    return true;
}

void countZombies(benchmark::State& state, Engine& engine) {
    int zombies = 0;
    for (Component* c : engine.liveComponents())
        if (auto* z = dynamic_cast<Enemy*>(c); z && !z->isdead) ++zombies;
    state.counters["zombies"] = zombies;
}

void BM_BusiestLevelFrame(benchmark::State& state) {
    Level l;
    if (!start(state, l, int(state.range(0)))) return;
    for (auto _ : state) l.engine.frameSeconds(Frame);
    countZombies(state, l.engine);
}
BENCHMARK(BM_BusiestLevelFrame)->Arg(25)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

void BM_BusiestLevelView1280x720(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Level l;
    if (!start(state, l, int(state.range(0)))) return;
    GlContextOptions options;
    options.hidden = true;
    options.vsync = false;
    std::string error;
    auto owned = Renderer::create(options, error);
    if (!owned) return state.SkipWithError(error.c_str());
    Renderer& renderer = *owned;
    l.engine.install(ServiceSlot::Render, std::move(owned));
    for (auto _ : state) {
        l.engine.frameSeconds(Frame);
        renderer.finish();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = double(renderer.lastMeshDraws());
    countZombies(state, l.engine);
}
BENCHMARK(BM_BusiestLevelView1280x720)->Arg(25)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace
}  // namespace gh
