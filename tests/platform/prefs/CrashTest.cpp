#include <gtest/gtest.h>

#include <random>

#include "CrashRounds.h"
#include "TempFolder.h"

namespace gh {
namespace {

// The kill moments are random; the seed is printed with any failure so a bad round can be replayed.
TEST(SqlitePrefsCrash, EveryReportedSetSurvivesAKill) {
    TempFolder tmp;
    const uint64_t seed = std::random_device{}();
    CrashRoundsResult result = CrashRounds::run(tmp / "progress.db", 60, seed);
    EXPECT_EQ(result.rounds, 60);
    EXPECT_EQ(result.failures, 0);
    for (const std::string& m : result.messages) ADD_FAILURE() << m;
    EXPECT_GT(result.reportedWrites, 0) << "no write returned before a kill: the rounds tested nothing";
}

}  // namespace
}  // namespace gh
