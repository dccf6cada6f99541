// Frame time of a level view at 1280x720 under whatever GL the machine has (Mesa's software
// renderer on a machine without a GPU): the goal is 60 frames per second or better.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "RenderTestScene.h"
#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "platform/core/Engine.h"
#include "platform/data/SceneLoader.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/HealthBar.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Ui.h"

namespace gh {
namespace {

std::unique_ptr<Renderer> openRenderer(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    GlContextOptions options;
    options.hidden = true;
    options.vsync = false;
    std::string error;
    auto renderer = Renderer::create(options, error);
    if (!renderer) state.SkipWithError(error.c_str());
    return renderer;
}

void runFrames(benchmark::State& state, Engine& engine, Renderer& renderer) {
    for (auto _ : state) {
        engine.frameSeconds(1.0 / 60.0);
        renderer.finish();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = double(renderer.lastMeshDraws());
}

// A busy level: the truck, 40 walking zombies with health bars, fire and sparks, a HUD label.
void BM_LevelView1280x720(benchmark::State& state) {
    Engine engine;
    engine.install(ServiceSlot::Ui, std::make_unique<Ui>());
    auto owned = openRenderer(state);
    if (!owned) return;
    Renderer& renderer = *owned;
    engine.install(ServiceSlot::Render, std::move(owned));
    RenderTestScene::build(engine, "KILLS 3/15", int(state.range(0)));
    for (GameObject* z : engine.findAllWithTag("")) {
        if (z->name != "Zombie") continue;
        GameObject& bar = engine.createObject("health", &z->transform());
        bar.transform().localPosition = {0.0f, 2.2f, 0.0f};
        bar.addComponent<HealthBar>();
    }
    auto& fire = engine.createObject("Fire").addComponent<ParticleEffect>();
    fire.kind = ParticleKind::Fire;
    fire.transform().localPosition = {3.0f, 0.0f, -3.0f};
    auto& sparks = engine.createObject("Sparks").addComponent<ParticleEffect>();
    sparks.transform().localPosition = {-2.0f, 1.0f, -2.0f};
    runFrames(state, engine, renderer);
}
BENCHMARK(BM_LevelView1280x720)->Arg(6)->Arg(40)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// The game's first theme scene with its briefing closed, the whole game running.
void BM_Theme1Level1280x720(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    AppOptions options;
    options.assetsDir = GH_ASSETS_DIR;
    options.dataDir = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/gh_render_bench";
    options.headless = true;
    Engine engine;
    engine.log().toStderr(false);
    if (!installServices(engine, options)) return state.SkipWithError("services did not start");
    SceneLoader loader(options.assetsDir);
    std::string error;
    if (!loader.attach(engine, error)) return state.SkipWithError(error.c_str());
    engine.prefs().setInt("SelectedCar", 1);
    engine.prefs().setInt("selectedLevel", 3);
    engine.prefs().setInt("selectedTheme", 1);
    if (!engine.loadSceneNow("Theme1")) return state.SkipWithError("Theme1 did not load");
    auto owned = openRenderer(state);
    if (!owned) return;
    Renderer& renderer = *owned;
    engine.install(ServiceSlot::Render, std::move(owned));
    engine.frameSeconds(1.0 / 60.0);
    for (Component* c : engine.liveComponents()) {
        OpFinder f("CloseTargetPanel");
        c->reflect(f);
        if (f.found()) f.found()->call(*c, Arg{});
    }
    runFrames(state, engine, renderer);
}
BENCHMARK(BM_Theme1Level1280x720)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace
}  // namespace gh
