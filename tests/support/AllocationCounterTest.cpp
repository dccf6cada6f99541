#include <gtest/gtest.h>

#include <memory>

#include "support/AllocationCounter.h"

// The "allocates nothing" checks elsewhere only mean something if the counter sees allocations.
// Kept where the compiler must assume they are read, so it cannot drop the allocations.
std::unique_ptr<int> a, b;

TEST(AllocationCounter, SeesEveryAllocationWhileCounting) {
    EXPECT_EQ(gh::test::AllocationCounter::during([&] {
                  a = std::make_unique<int>(1);
                  b = std::make_unique<int>(2);
              }),
              2);
    EXPECT_EQ(gh::test::AllocationCounter::during([] {}), 0);
}
