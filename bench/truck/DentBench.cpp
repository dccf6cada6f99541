// One dent of the real truck body, the mesh the renderer draws, beside a plain copy of the same
// vertex buffer in the same run: the goal is a dent within three copies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "RealTruck.h"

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
