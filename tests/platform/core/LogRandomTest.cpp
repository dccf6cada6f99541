/*
 * Tests the log's text form and line limit, and the random numbers' ranges and repeatability. The
 * log is read back through lines(), while the random tests draw many values and check what must
 * hold for all of them.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <set>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

using namespace gh;

TEST(Log, WordAndValueLines) {
    Log log;
    log.toStderr(false);
    log.info("levelfail");
    log.info("Time", 12.5f);
    log.info("Time", 0.1f);
    log.info("flag", true);
    log.error("Show Ad");
    ASSERT_EQ(log.lines().size(), 5u);
    // A value follows its word after one space, in a short form: 0.1f reads "0.1", without the
    // digits of its binary rounding.
    EXPECT_EQ(log.lines()[1].text, "Time 12.5");
    EXPECT_EQ(log.lines()[2].text, "Time 0.1");
    EXPECT_EQ(log.lines()[3].text, "flag True");
    EXPECT_EQ(log.lines()[4].level, LogLevel::Error);
}

TEST(Random, IntegerRangeIncludesLowerExcludesUpper) {
    Random r(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.range(1, 4);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    // An empty range gives back its lower bound.
    EXPECT_EQ(r.range(5, 5), 5);
}

TEST(Random, SameSeedSameSequence) {
    Random a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        float x = a.range(0.0f, 1.0f);
        EXPECT_EQ(x, b.range(0.0f, 1.0f));
        // Gathers over 100 draws, since two seeds may well agree on a single value.
        differs |= x != c.range(0.0f, 1.0f);
    }
    EXPECT_TRUE(differs);
}

TEST(Random, PointsOnTheUnitSphere) {
    Random r(3);
    for (int i = 0; i < 100; ++i) EXPECT_NEAR(glm::length(r.onUnitSphere()), 1.0f, 1e-4f);
}

TEST(Log, KeepsTheLatestLinesAndCountsTheDropped) {
    Log log;
    log.toStderr(false);
    for (size_t i = 0; i < Log::MaxLines + 5; ++i) log.info("Time", int(i));
    EXPECT_EQ(log.lines().size(), Log::MaxLines);
    EXPECT_EQ(log.droppedLines(), 5u);
    EXPECT_EQ(log.lineCount(), Log::MaxLines + 5);
    EXPECT_EQ(log.lines().front().text, "Time 5");
}
