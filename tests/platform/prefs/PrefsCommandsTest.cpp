/*
 * Runs short scripts through a ScriptRunner that has the prefs commands added, and checks both the
 * exit code and what the engine's prefs then hold. The fixture sets up the prefs service before
 * adding the commands; the last test leaves that service out to see the commands refuse.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "app/AreaCommands.h"
#include "app/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"

namespace gh {
namespace {

class PrefsCommandsTest : public ::testing::Test {
public:
    // Each frame the runner asks for advances the engine by 1/60 s, the same step the runner is
    // told.
    PrefsCommandsTest() : runner(engine, 1.0 / 60, [this] { engine.frameSeconds(1.0 / 60); }) {
        gh::test::setUpEngine(engine, {gh::ServiceSlot::Prefs});
        addPrefsCommands(runner);
    }
    int run(const std::string& script) { return runner.runText(script, "test"); }
    Prefs& prefs() { return engine.prefs(); }

    // Declared before the runner, which refers to it: members are built in this order and
    // destroyed in reverse.
    Engine engine;
    ScriptRunner runner;
};

TEST_F(PrefsCommandsTest, SetWritesAnIntegerOrAQuotedString) {
    ASSERT_EQ(run("pref set LevelsUnlocked 26\n"
                  "pref set coins -40\n"
                  "pref set GoTOMenu \"carselection\"\n"
                  "pref set digits \"12\"\n"
                  "pref set \"odd key\" 3\n"),
              0);
    EXPECT_EQ(prefs().getInt("LevelsUnlocked"), 26);
    EXPECT_EQ(prefs().getInt("coins"), -40);
    EXPECT_EQ(prefs().getString("GoTOMenu"), "carselection");
    EXPECT_EQ(prefs().getString("digits"), "12") << "a quoted number is text";
    EXPECT_EQ(prefs().getInt("odd key"), 3);
}

struct ScriptCase {
    const char* script;
    int exitCode;  // 0 passed, 1 an expectation failed, 2 a bad line
};

TEST_F(PrefsCommandsTest, ExpectComparesAsText) {
    prefs().setInt("LevelsUnlocked", 26);
    prefs().setString("GoTOMenu", "carselection");
    prefs().setString("digits", "12");
    prefs().setString("blank", "");
    // The number is compared by its written form, so 026 does not match 26, while quotes around
    // the expected value make no difference. Key names are case-sensitive. A key that was never
    // set passes as 0 but not as 1.
    const ScriptCase cases[] = {
        {"expect pref LevelsUnlocked 26", 0},
        {"expect pref LevelsUnlocked \"26\"", 0},
        {"expect pref LevelsUnlocked 25", 1},
        {"expect pref LevelsUnlocked 026", 1},
        {"expect pref GoTOMenu carselection", 0},
        {"expect pref GoTOMenu \"Menu\"", 1},
        {"expect pref gotomenu carselection", 1},
        {"expect pref digits 12", 0},
        {"expect pref blank \"\"", 0},
        {"expect pref blank 0", 1},
        {"expect pref selectedLevel 0", 0},
        {"expect pref selectedLevel \"\"", 0},
        {"expect pref selectedLevel 1", 1},
        {"expect pref LevelsUnlocked", 2},
        {"expect pref LevelsUnlocked 26 27", 2},
    };
    for (const ScriptCase& c : cases) EXPECT_EQ(run(c.script), c.exitCode) << c.script;
}

TEST_F(PrefsCommandsTest, BadSetLinesChangeNothing) {
    // 2147483648 is one more than an int can hold, so it must be refused rather than wrap round.
    const char* bad[] = {"pref set coins abc", "pref set coins 12x", "pref set coins 2147483648",
                         "pref set coins 1.5", "pref set coins", "pref set coins 1 2"};
    for (const char* line : bad) {
        EXPECT_EQ(run(line), 2) << line;
        // Checked after each line, so a number read only in part, such as 12 out of 12x, would
        // show up as a stored key.
        EXPECT_FALSE(prefs().hasKey("coins")) << line;
    }
    // The lowest int is still in range and must be kept exactly.
    EXPECT_EQ(run("pref set coins -2147483648\nexpect pref coins -2147483648"), 0);
}

TEST(PrefsCommands, ARunWithoutSavedProgressIsABadScript) {
    Engine engine;
    ScriptRunner runner(engine, 1.0 / 60, [&engine] { engine.frameSeconds(1.0 / 60); });
    addPrefsCommands(runner);
    EXPECT_EQ(runner.runText("pref set coins 1", "test"), 2);
    // With prefs set up, an unset key would pass as 0; without them, even this line is a bad
    // script, not a pass.
    EXPECT_EQ(runner.runText("expect pref coins 0", "test"), 2);
}

}  // namespace
}  // namespace gh
