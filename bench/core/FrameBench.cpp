// Frame cost of 1,000 objects with 3 components each doing a little work in update(), and of the
// game's own level in play, headless, with the allocations a frame makes.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "support/AllocationCounter.h"
#include "support/RealLevel.h"

namespace {

using namespace gh;

class Spinner : public Component {
    GH_COMPONENT(Spinner)
public:
    float angle = 0;
    void update() override { angle += 90.0f * engine().time().deltaTime(); }
};

class Mover : public Component {
    GH_COMPONENT(Mover)
public:
    void update() override { transform().setLocalPosition(transform().localPosition() + glm::vec3(engine().time().deltaTime(), 0, 0)); }
};

class Counter : public Component {
    GH_COMPONENT(Counter)
public:
    int frames = 0;
    void update() override { ++frames; }
};

void BM_Frame1000x3(benchmark::State& state) {
    Engine e;
    e.log().toStderr(false);
    for (int i = 0; i < 1000; ++i) {
        auto& o = e.createObject("o");
        o.addComponent<Spinner>();
        o.addComponent<Mover>();
        o.addComponent<Counter>();
    }
    const int64_t frame = Time::TicksPerSecond / 60;
    e.frame(frame);  // runs the starts
    using gh::test::AllocationCounter;
    long frames = 0;
    long allocs = 0;
    for (auto _ : state) {
        allocs += AllocationCounter::during([&] { e.frame(frame); });
        ++frames;
    }
    const double componentUpdates = double(frames) * 3000.0;
    state.counters["ns_per_component"] =
        benchmark::Counter(componentUpdates, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = double(allocs) / double(frames ? frames : 1);
}

// Level N with the first truck, from 30 s in: its introduction is over and its zombies are out.
void BM_LevelFrame(benchmark::State& state) {
    gh::test::RealLevel level;
    if (!level.start(int(state.range(0)))) {
        state.SkipWithError(level.error().c_str());
        return;
    }
    level.frames(1800);
    using gh::test::AllocationCounter;
    long frames = 0;
    long allocs = 0;
    for (auto _ : state) {
        allocs += AllocationCounter::during([&] { level.frames(1); });
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(allocs) / double(frames ? frames : 1);
}

}  // namespace

BENCHMARK(BM_Frame1000x3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelFrame)->Arg(1)->Arg(3)->Arg(5)->Unit(benchmark::kMicrosecond);
