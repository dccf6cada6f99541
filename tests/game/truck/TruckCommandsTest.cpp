/*
 * Runs one-line scripts against a truck world and checks the exit code of the dent expectation. A
 * true expectation gives 0, a well-formed one that does not hold gives 1, and one that cannot be
 * parsed gives 2.
 */
#include <gtest/gtest.h>

#include "RealTruck.h"
#include "app/AreaCommands.h"
#include "app/ScriptRunner.h"

TEST(ExpectDent, ReadsTheDeepestVertexOfTheTruckInPlay) {
    struct Case {
        int attacks;
        const char* script;
        int exitCode;
    };
    const Case cases[] = {
        {0, "expect dent below 0.001", 0},
        {0, "expect dent above 0", 1},
        {30, "expect dent above 0.1", 0},
        {30, "expect dent below 0.1", 1},
        {600, "expect dent below 0.36", 0},  // held at the truck's limit
        {0, "expect dent deeper 0.1", 2},
        {0, "expect dent above", 2},
        {0, "expect dent above much", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        TruckWorld w;
        ASSERT_TRUE(w.make(1));
        const gh::Transform& z = w.zombie(w.truck->transform().right() * 1.5f);
        // The attacks come before the script, so the dent already exists when the command reads
        // it.
        for (int i = 0; i < c.attacks; ++i) w.attack(z);
        gh::ScriptRunner runner(w.e, 1.0 / 60.0, [&] { w.frame(); });
        gh::addVehicleCommands(runner);
        EXPECT_EQ(runner.runText(c.script, "test"), c.exitCode);
    }
}

TEST(ExpectDent, FailsWithNoTruckInPlay) {
    // The world never makes a truck, so the valid command fails with 1 and not with the parse code
    // 2.
    TruckWorld w;
    gh::ScriptRunner runner(w.e, 1.0 / 60.0, [&] { w.frame(); });
    gh::addVehicleCommands(runner);
    EXPECT_EQ(runner.runText("expect dent below 1", "test"), 1);
}
