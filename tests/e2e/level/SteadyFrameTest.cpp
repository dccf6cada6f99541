#include <gtest/gtest.h>

#include "level/GameManager.h"
#include "support/AllocationCounter.h"
#include "support/RealLevel.h"

using namespace gh;

// A level in play writes its diagnostic lines every frame; none of it may reach the heap.
TEST(SteadyFrame, ALevelInPlayAllocatesNothing) {
    const int levels[] = {1, 3, 5};
    for (int level : levels) {
        test::RealLevel play;
        ASSERT_TRUE(play.start(level)) << play.error();
        play.frames(1800);  // the introductions and the first pools are behind
        const size_t linesBefore = play.engine.log().lineCount();
        const long allocations = test::AllocationCounter::during([&] { play.frames(600); });
        EXPECT_GT(play.engine.log().lineCount(), linesBefore + 600) << "level " << level << " wrote no lines";
        EXPECT_EQ(allocations, 0) << "level " << level;
        EXPECT_EQ(play.engine.scenes().activeScene(), "Theme1") << "level " << level << " is over";
    }
}
