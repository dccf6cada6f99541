// Built only under the sanitizers: a report stops the program there, so no test can pass over one.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

TEST(Sanitizers, AnUndefinedBehaviourReportHaltsTheProgram) {
    EXPECT_DEATH(
        {
            volatile int big = INT_MAX;
            volatile int sum = big + 1;
            (void)sum;
            std::fputs("went on after the report\n", stderr);
            std::exit(0);
        },
        "runtime error: signed integer overflow");
}
