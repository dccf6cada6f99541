/*
 * Guards the navigation step against heap use: a hundred agents are sent round a wall, given a
 * second to plan their paths, and then stepped for 60 frames while allocations are counted.
 */
#include <gtest/gtest.h>

#include "NavWorld.h"
#include "support/AllocationCounter.h"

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
    // stepAgents is called directly, so the rest of an engine frame is not in the count. The sum,
    // checked afterwards, shows that agents still had paths to walk.
    const long made = gh::test::AllocationCounter::during([&] {
        for (int f = 0; f < 60; ++f) {
            w.nav().stepAgents(w.engine, 1.0f / 60.0f);
            // What walking zombies read every frame.
            for (NavMeshAgent* a : agents) sum += a->remainingDistance() + float(a->hasPath());
        }
    });
    EXPECT_EQ(made, 0);
    EXPECT_GT(sum, 0.0f);
}
