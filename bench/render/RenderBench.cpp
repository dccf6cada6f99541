// Frame time at 1280x720 under whatever GL the machine has (Mesa's software renderer on a machine
// without a GPU), on OpenGL 3.3 and on OpenGL ES 3.0: the goal is 60 frames per second or better on
// every screen, with one thread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "GameScreen.h"
#include "RenderTestScene.h"
#include "TestEngine.h"
#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "platform/core/Engine.h"
#include "platform/data/SceneLoader.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/HealthBar.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShadowQuality.h"
#include "platform/ui/Ui.h"

namespace gh {
namespace {

// The API argument of every benchmark: 0 OpenGL 3.3, 1 OpenGL ES 3.0.
GlApi apiArg(const benchmark::State& state, int index) { return state.range(index) ? GlApi::Es : GlApi::Desktop; }

const char* shadowName(ShadowQuality::Level level) {
    return level == ShadowQuality::High ? "high shadows" : level == ShadowQuality::Low ? "low shadows" : "no shadows";
}

const char* apiName(GlApi api) { return api == GlApi::Es ? "OpenGL ES 3.0" : "OpenGL 3.3"; }

std::unique_ptr<Renderer> openRenderer(benchmark::State& state, GlApi api) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    GlContextOptions options;
    options.hidden = true;
    options.vsync = false;
    options.api = api;
    std::string error;
    auto renderer = Renderer::create(options, error);
    if (!renderer) state.SkipWithError(error.c_str());
    return renderer;
}

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Besides the wall time, the CPU time of the whole process (the driver's threads too) per frame:
// on a busy machine that one still says what a frame costs. A screen that moves on by itself (the
// loading screen, after two seconds) is brought up again, untimed.
void runFrames(benchmark::State& state, Engine& engine, Renderer& renderer, const GameScreen* screen = nullptr) {
    const double cpuStart = processCpuSeconds();
    for (auto _ : state) {
        engine.frameSeconds(1.0 / 60.0);
        renderer.finish();
        if (!screen || engine.scenes().activeScene() == screen->scene) continue;
        state.PauseTiming();
        std::string error;
        if (!screen->show(engine, error)) state.SkipWithError(error.c_str());
        state.ResumeTiming();
    }
    const double frames = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["cpu_ms"] = (processCpuSeconds() - cpuStart) * 1000.0 / frames;
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = double(renderer.lastMeshDraws());
    state.counters["pieces"] = double(renderer.lastMeshPieces());
}

// A busy level: the truck, 40 walking zombies with health bars, fire and sparks, a HUD label.
void BM_LevelView1280x720(benchmark::State& state) {
    Engine engine;
    gh::test::setUpEngine(engine, {gh::ServiceSlot::Ui});
    const GlApi api = apiArg(state, 1);
    state.SetLabel(apiName(api));
    auto owned = openRenderer(state, api);
    if (!owned) return;
    Renderer& renderer = *owned;
    engine.install(ServiceSlot::Render, std::move(owned));
    RenderTestScene::build(engine, "KILLS 3/15", int(state.range(0)));
    for (GameObject* z : engine.findAllWithTag("")) {
        if (z->name != "Zombie") continue;
        GameObject& bar = engine.createObject("health", &z->transform());
        bar.transform().setLocalPosition({0.0f, 2.2f, 0.0f});
        bar.addComponent<HealthBar>();
    }
    auto& fire = engine.createObject("Fire").addComponent<ParticleEffect>();
    fire.kind = ParticleKind::Fire;
    fire.transform().setLocalPosition({3.0f, 0.0f, -3.0f});
    auto& sparks = engine.createObject("Sparks").addComponent<ParticleEffect>();
    sparks.transform().setLocalPosition({-2.0f, 1.0f, -2.0f});
    runFrames(state, engine, renderer);
}
BENCHMARK(BM_LevelView1280x720)->ArgsProduct({{6, 40}, {0, 1}})->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// Every screen of the game as a player meets it, the whole game running, at 1280x720. Mesa's
// software renderer draws with as many threads as LP_NUM_THREADS says (all cores when unset); each
// screen is timed with one thread and with all of them, on each GL, at each shadow level (the
// last argument: 1 none, 2 low, 3 high).
void BM_Screen1280x720(benchmark::State& state) {
    const GameScreen& screen = GameScreen::all()[size_t(state.range(0))];
    const int threads = int(state.range(1));
    const GlApi api = apiArg(state, 2);
    const auto shadows = ShadowQuality::Level(state.range(3));
    if (threads > 0) setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 1);
    else unsetenv("LP_NUM_THREADS");
    state.SetLabel(std::string(screen.name) + (threads > 0 ? ", 1 thread, " : ", all threads, ") + apiName(api) +
                   ", " + shadowName(shadows));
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
    // The way to the screen runs before the renderer opens: it would only be drawn to be thrown away.
    if (!screen.show(engine, error)) return state.SkipWithError(error.c_str());
    auto owned = openRenderer(state, api);
    if (!owned) return;
    Renderer& renderer = *owned;
    renderer.setShadowLevel(shadows);
    engine.install(ServiceSlot::Render, std::move(owned));
    renderer.drawNow(engine);
    renderer.finish();
    runFrames(state, engine, renderer, &screen);
}
BENCHMARK(BM_Screen1280x720)
    ->ArgsProduct({benchmark::CreateDenseRange(0, int(GameScreen::all().size()) - 1, 1), {1, 0}, {0, 1},
                   {ShadowQuality::Off, ShadowQuality::Low, ShadowQuality::High}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime();

}  // namespace
}  // namespace gh
