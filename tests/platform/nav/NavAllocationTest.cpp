#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "NavWorld.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

// Counts every allocation made while counting is on; the rest of the program is unaffected.
void* operator new(std::size_t n) {
    if (counting) ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace gh;
using gh::test::NavWorld;

TEST(NavAllocation, ASteadyCrowdStepAllocatesNothing) {
    NavWorld w;
    std::vector<NavMeshAgent*> agents;
    ASSERT_TRUE(w.load([&](Engine& e) {
        NavWorld::ground(e, 200, 200);
        NavWorld::obstacle(e, {0, 1, 0}, {10, 2, 60});
        for (int i = 0; i < 100; ++i)
            agents.push_back(&NavWorld::agent(e, {-60.0f + float(i % 10) * 3, 0, -30.0f + float(i / 10) * 6}));
    }));
    for (size_t i = 0; i < agents.size(); ++i) agents[i]->setDestination({60, 0, 30.0f - float(i / 10) * 6});
    w.run(1.0f);  // paths planned, agents under way
    float sum = 0;
    counting = true;
    for (int f = 0; f < 60; ++f) {
        w.nav().stepAgents(w.engine, 1.0f / 60.0f);
        // What walking zombies read every frame.
        for (NavMeshAgent* a : agents) sum += a->remainingDistance() + float(a->hasPath());
    }
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_GT(sum, 0.0f);
}
