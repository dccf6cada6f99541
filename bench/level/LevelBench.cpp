// One frame of a Theme1 level headless: the truck parked, 20 walkers wandering and the HUD.
// Figures: CPU time a frame and a zombie, allocations a steady frame, and how the zombies' own
// logic compares with the crowd update their agents cause.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "TempFolder.h"
#include "TestEngine.h"
#include "app/AppServices.h"
#include "level/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/data/SceneLoader.h"
#include "platform/nav/Navigation.h"
#include "platform/prefs/Prefs.h"
#include "support/AllocationCounter.h"
#include "truck/PlayerController.h"
#include "zombies/PushedBody.h"
#include "zombies/ZombieMovement.h"
#include "zombies/colliderScript.h"

namespace {

constexpr int Walkers = 20;
constexpr int64_t Frame = gh::Time::TicksPerSecond / 60;

// Level 14 of Theme1 (its layout holds twelve walkers), topped up to twenty, past the opening.
class Level {
public:
    bool open(std::string& error) {
        e.log().toStderr(false);
        gh::AppOptions options;
        options.headless = true;
        options.dataDir = data.path().string();
        if (!gh::installServices(e, options)) return error = "no services", false;
        gh::test::setUpEngine(e, {gh::ServiceSlot::Prefs});
        if (!loader.attach(e, error)) return false;
        e.prefs().setInt("selectedLevel", 14);
        e.prefs().setInt("SelectedCar", 1);
        if (!e.loadSceneNow("Theme1")) return error = e.lastLoadError(), false;
        GameManager::instance->CloseTargetPanel();
        for (int i = walkers().size(); i < Walkers; ++i)
            e.instantiate("zombies/Walker", {-60.0f + 6.0f * float(i), 0.0f, 60.0f}, glm::quat(1, 0, 0, 0));
        if (int(walkers().size()) != Walkers) return error = "not twenty walkers", false;
        if (!PlayerController::instance) return error = "no truck in play", false;
        PlayerController::instance->health = PlayerController::instance->maxhealth = 1e9f;  // it outlasts the run
        for (int i = 0; i < 600; ++i) e.frame(Frame);  // the opening orbit and the first route points
        return true;
    }
    std::vector<gh::Component*> walkers() const {
        std::vector<gh::Component*> out;
        for (gh::Component* c : e.liveComponents())
            if (dynamic_cast<ZombieMovement*>(c) && c->isActiveAndEnabled()) out.push_back(c);
        return out;
    }
    // The per-frame steps of the zombies themselves: the walker, its relay and its pushed body.
    std::vector<gh::Component*> zombieParts() const {
        std::vector<gh::Component*> out;
        for (gh::Component* c : e.liveComponents())
            if ((dynamic_cast<Enemy*>(c) || dynamic_cast<colliderScript*>(c) || dynamic_cast<PushedBody*>(c)) &&
                c->isActiveAndEnabled())
                out.push_back(c);
        return out;
    }
    gh::test::TempFolder data{"grimhaul-level-bench"};  // outlives the engine's saved progress
    gh::Engine e;
    gh::SceneLoader loader{GH_ASSETS_DIR};
};

void BM_LevelFrame(benchmark::State& state) {
    Level level;
    std::string error;
    if (!level.open(error)) return state.SkipWithError(error.c_str());
    using gh::test::AllocationCounter;
    using Clock = std::chrono::steady_clock;
    long allocs = 0, allocating = 0;
    long frames = 0;
    Clock::duration spent{};
    for (auto _ : state) {
        const auto start = Clock::now();
        const long n = AllocationCounter::during([&] { level.e.frame(Frame); });
        spent += Clock::now() - start;
        allocs += n;
        allocating += n > 0;
        ++frames;
    }
    const double frameUs = std::chrono::duration<double, std::micro>(spent).count() / double(frames ? frames : 1);
    state.counters["frame_us"] = frameUs;
    state.counters["per_zombie_us"] = frameUs / Walkers;
    state.counters["allocs_per_frame"] = double(allocs) / double(frames ? frames : 1);
    // Frames that allocated at all: the physics contact list grows when more pairs touch than ever before.
    state.counters["allocating_frames"] = double(allocating);
    state.counters["walkers"] = double(level.walkers().size());
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The zombies' own per-frame logic against the crowd step that moves their agents, timed apart
// over the same frames of the running level.
void BM_ZombieLogicAgainstCrowd(benchmark::State& state) {
    Level level;
    std::string error;
    if (!level.open(error)) return state.SkipWithError(error.c_str());
    using Clock = std::chrono::steady_clock;
    const std::vector<gh::Component*> parts = level.zombieParts();
    gh::Navigation& nav = level.e.nav();
    const float dt = float(gh::Time::toSeconds(Frame));
    Clock::duration logic{}, crowd{};
    for (auto _ : state) {
        level.e.frame(Frame);
        const auto a = Clock::now();
        for (gh::Component* c : parts) c->update();
        const auto b = Clock::now();
        nav.stepAgents(level.e, dt);
        const auto c = Clock::now();
        logic += b - a;
        crowd += c - b;
    }
    const double n = double(state.iterations());
    state.counters["zombie_logic_us"] = std::chrono::duration<double, std::micro>(logic).count() / n;
    state.counters["crowd_update_us"] = std::chrono::duration<double, std::micro>(crowd).count() / n;
    state.counters["logic_to_crowd"] = std::chrono::duration<double>(logic) / std::chrono::duration<double>(crowd);
}
BENCHMARK(BM_ZombieLogicAgainstCrowd)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
