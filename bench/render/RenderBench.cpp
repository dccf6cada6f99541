// Frame time at 1280x720 under whatever GL the machine has (Mesa's software renderer on a machine
// without a GPU), on OpenGL 3.3 and on OpenGL ES 3.0: the goal is 60 frames per second or better on
// every screen, with one thread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameScreen.h"
#include "RenderTestScene.h"
#include "TempFolder.h"
#include "TestEngine.h"
#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "platform/core/Engine.h"
#include "platform/data/SceneLoader.h"
#include "platform/prefs/Prefs.h"
#include "platform/core/Transform.h"
#include "platform/render/DrivingEffects.h"
#include "platform/render/HealthBar.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/QualityKnobs.h"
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
    state.counters["quads"] = double(renderer.lastBillboardQuads());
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

// A truck sliding round in circles on sand at 40 km/h, all four wheels throwing dust and laying
// marks: the most the driving effects draw.
class SlidingTruck : public Component, public DrivingEffects {
    GH_COMPONENT(SlidingTruck)
public:
    static constexpr float Radius = 6.0f, Speed = 11.0f;

    void update() override {
        const float a = float(engine().time().time()) * Speed / Radius;
        transform().setPosition({Radius * std::cos(a), 0.6f, -8.0f + Radius * std::sin(a)});
    }
    void wheelsNow(Wheels& out) const override {
        const float a = float(engine().time().time()) * Speed / Radius;
        const glm::vec3 centre = transform().position(), along(-std::sin(a), 0.0f, std::cos(a));
        const glm::vec3 across(along.z, 0.0f, -along.x);
        out.count = 4;
        for (int i = 0; i < 4; ++i) {
            WheelTouch& t = out.touch[size_t(i)];
            t.point = centre + along * (i < 2 ? 1.5f : -1.5f) + across * (i % 2 ? 1.15f : -1.15f);
            t.point.y = 0.0f;
            t.velocity = along * Speed;
            t.axle = across;
            t.slip = 1.0f;
            t.dust = {0.95f, 0.87f, 0.7f, 0.6f};
            t.dustAmount = 1.0f;
            out.onGround[size_t(i)] = true;
        }
    }
    void burningExhausts(Exhausts& out) const override { out.count = 0; }
};

// The sliding truck over the test scene, drawn by a renderer the quality is chosen on, timed after
// three seconds of sliding, so the dust and the marks are all there when timing starts.
void timeSlidingTruck(benchmark::State& state, GlApi api, const std::function<void(Renderer&)>& choose) {
    Engine engine;
    gh::test::setUpEngine(engine, {gh::ServiceSlot::Ui});
    auto owned = openRenderer(state, api);
    if (!owned) return;
    Renderer& renderer = *owned;
    choose(renderer);
    engine.install(ServiceSlot::Render, std::move(owned));
    RenderTestScene::build(engine, "KILLS 3/15", 6);
    engine.createObject("SlidingTruck").addComponent<SlidingTruck>();
    for (int i = 0; i < 180; ++i) engine.frameSeconds(1.0 / 60.0);
    runFrames(state, engine, renderer);
}

// The sliding truck's dust and marks with the particle amount at 100, 50, 25 and 0% (no dust: the
// marks alone), without shadows.
void BM_DrivingEffects1280x720(benchmark::State& state) {
    const GlApi api = apiArg(state, 1);
    state.SetLabel(std::to_string(state.range(0)) + "% particles, " + apiName(api));
    timeSlidingTruck(state, api, [&state](Renderer& r) { r.setParticleAmount(float(state.range(0)) / 100.0f); });
}
BENCHMARK(BM_DrivingEffects1280x720)->ArgsProduct({{100, 50, 25, 0}, {0, 1}})->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// The knobs' levels once auto has taken the ladder's first steps.
std::vector<int> levelsOnRung(int rung) {
    std::vector<int> levels;
    for (const QualityKnob& k : QualityKnobs::all()) levels.push_back(k.finest());
    for (int i = 0; i < rung; ++i) {
        const QualityStep& step = QualityKnobs::ladder()[size_t(i)];
        levels[size_t(step.knob)] = step.level;
    }
    return levels;
}

// The sliding truck at each rung of auto's ladder, from every knob at its finest (rung 0) to the
// ladder's end, chosen as the settings would: which rung brings the worst dust within budget.
void BM_DrivingEffectsOnTheLadder1280x720(benchmark::State& state) {
    const GlApi api = apiArg(state, 1);
    const std::vector<int> levels = levelsOnRung(int(state.range(0)));
    std::string label = "rung " + std::to_string(state.range(0)) + ":";
    for (int k = 0; k < QualityKnobs::Count; ++k) {
        const QualityKnob& knob = QualityKnobs::all()[size_t(k)];
        label += std::string(" ") + knob.title + " " + knob.names[size_t(levels[size_t(k)] - 1)] + ",";
    }
    state.SetLabel(label + " " + apiName(api));
    timeSlidingTruck(state, api, [&levels](Renderer& r) {
        r.followQualitySettings([&levels](const char* key) {
            const QualityKnob* knob = QualityKnobs::find(key);
            return knob ? levels[size_t(knob - QualityKnobs::all().data())] : 0;
        });
    });
}
BENCHMARK(BM_DrivingEffectsOnTheLadder1280x720)
    ->ArgsProduct({benchmark::CreateDenseRange(0, int(QualityKnobs::ladder().size()), 1), {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

// Every screen of the game as a player meets it, the whole game running, at 1280x720. Mesa's
// software renderer draws with as many threads as LP_NUM_THREADS says (all cores when unset); each
// screen is timed with one thread and with all of them, on each GL, at each shadow level (the
// last argument: 1 none, 2 low, 3 high).
void timeScreen(benchmark::State& state, bool textured) {
    const GameScreen& screen = GameScreen::all()[size_t(state.range(0))];
    const int threads = int(state.range(1));
    const GlApi api = apiArg(state, 2);
    const auto shadows = ShadowQuality::Level(state.range(3));
    if (threads > 0) setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 1);
    else unsetenv("LP_NUM_THREADS");
    state.SetLabel(std::string(screen.name) + (threads > 0 ? ", 1 thread, " : ", all threads, ") + apiName(api) +
                   ", " + shadowName(shadows) + (textured ? ", textured" : ""));
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    AppOptions options;
    options.assetsDir = GH_ASSETS_DIR;
    test::TempFolder data{"gh_render_bench"};  // outlives the engine's saved progress
    options.dataDir = data.path().string();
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
    renderer.setSurfaceTextures(textured);
    engine.install(ServiceSlot::Render, std::move(owned));
    renderer.drawNow(engine);
    renderer.finish();
    runFrames(state, engine, renderer, &screen);
}
void BM_Screen1280x720(benchmark::State& state) { timeScreen(state, false); }
BENCHMARK(BM_Screen1280x720)
    ->ArgsProduct({benchmark::CreateDenseRange(0, int(GameScreen::all().size()) - 1, 1), {1, 0}, {0, 1},
                   {ShadowQuality::Off, ShadowQuality::Low, ShadowQuality::High}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime();

// The level's screens with the surfaces textured, as auto starts them (the screens above are
// flat): what the textures cost.
void BM_TexturedScreen1280x720(benchmark::State& state) { timeScreen(state, true); }
BENCHMARK(BM_TexturedScreen1280x720)
    ->ArgsProduct({{5, 6, 7}, {1, 0}, {0, 1}, {ShadowQuality::Off, ShadowQuality::High}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime();

}  // namespace
}  // namespace gh
