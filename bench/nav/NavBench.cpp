// Navmesh build and crowd update figures for a level-sized scene.
#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/nav/NavBuildInput.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/Navigation.h"

using namespace gh;

namespace {

glm::mat4 boxAt(const glm::vec3& at, const glm::vec3& size, float yawDegrees) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), at);
    m = glm::rotate(m, glm::radians(yawDegrees), glm::vec3(0, 1, 0));
    return glm::scale(m, size);
}

// A 200 x 200 ground with a dozen buildings and walls scattered over it.
NavBuildInput level() {
    NavBuildInput in;
    in.addPlane(boxAt({0, 0, 0}, {200, 1, 200}, 0));
    Random r(7);
    for (int i = 0; i < 12; ++i)
        in.addObstacle(boxAt({r.range(-85.0f, 85.0f), 2, r.range(-85.0f, 85.0f)},
                             {r.range(3.0f, 15.0f), 4, r.range(3.0f, 15.0f)}, r.range(0.0f, 90.0f)));
    return in;
}

void NavMeshBuild200(benchmark::State& state) {
    const NavBuildInput in = level();
    int polys = 0;
    for (auto _ : state) {
        std::string error;
        auto mesh = NavMesh::build(in, NavSettings{}, error);
        if (!mesh) state.SkipWithError(error.c_str());
        else polys = mesh->polygonCount();
        benchmark::DoNotOptimize(mesh);
    }
    state.counters["polygons"] = polys;
}
BENCHMARK(NavMeshBuild200)->Unit(benchmark::kMillisecond);

// A point of the mesh picked at random, so every agent starts and ends on open ground.
glm::vec3 openPoint(Navigation& nav, Random& r) {
    for (;;) {
        const glm::vec3 p(r.range(-90.0f, 90.0f), 0, r.range(-90.0f, 90.0f));
        glm::vec3 q;
        if (nav.nearestPoint(p, {0.1f, 1.0f, 0.1f}, q)) return q;
    }
}

// A scene of 100 agents walking to random points on the level, past their first path searches.
struct WalkingCrowd {
    Engine engine;
    Navigation* nav;
    std::vector<NavMeshAgent*> agents;

    explicit WalkingCrowd(const NavSettings& settings) {
        engine.log().toStderr(false);
        auto owned = std::make_unique<Navigation>(settings);
        nav = owned.get();
        engine.install(ServiceSlot::Nav, std::move(owned));
        nav->build(level(), engine.log());
        for (int i = 0; i < 100; ++i) {
            GameObject& o = engine.createObject("Agent");
            o.transform().setLocalPosition(openPoint(*nav, engine.random()));
            agents.push_back(&o.addComponent<NavMeshAgent>());
        }
        retarget();
        for (int i = 0; i < 30; ++i) step();
    }
    void retarget() {
        for (NavMeshAgent* a : agents) a->setDestination(openPoint(*nav, engine.random()));
    }
    void step() { nav->stepAgents(engine, 1.0f / 60.0f); }
};

// One crowd update, measured while the agents are under way.
void crowdUpdate100(benchmark::State& state, const NavSettings& settings) {
    WalkingCrowd crowd(settings);
    int steps = 0;
    for (auto _ : state) {
        crowd.step();
        // New goals now and then keep the agents walking rather than standing at their goals.
        if (++steps % 600 == 0) {
            state.PauseTiming();
            crowd.retarget();
            state.ResumeTiming();
        }
    }
    state.counters["agents"] = crowd.nav->agentsOnMesh();
}

void CrowdUpdate100(benchmark::State& state) { crowdUpdate100(state, NavSettings{}); }
BENCHMARK(CrowdUpdate100)->Unit(benchmark::kMicrosecond);

// The same with Detour's usual avoidance (7 divisions, 2 rings, depth 5, neighbours within 12 radii).
void CrowdUpdate100DetourDefaults(benchmark::State& state) {
    NavSettings s;
    s.avoidanceDivs = 7;
    s.avoidanceRings = 2;
    s.avoidanceDepth = 5;
    s.collisionRangeRadii = 12.0f;
    crowdUpdate100(state, s);
}
BENCHMARK(CrowdUpdate100DetourDefaults)->Unit(benchmark::kMicrosecond);

// What walking zombies read every frame: each agent's remaining distance along its path.
void RemainingDistance100(benchmark::State& state) {
    WalkingCrowd crowd{NavSettings{}};
    for (auto _ : state) {
        float sum = 0;
        for (NavMeshAgent* a : crowd.agents) sum += a->remainingDistance();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(RemainingDistance100)->Unit(benchmark::kMicrosecond);

}  // namespace
