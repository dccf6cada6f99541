/*
 * Checks script handling from the bottom up: splitting a line into words, comparing values, then
 * running whole scripts on a small engine. The runner checks the complete text before it runs the
 * first line, so tests count frames to tell a script refused up front from one that failed midway.
 * Exit code 2 marks a script error throughout, and the printed message is checked for what helps
 * to mend the line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/AreaCommands.h"
#include "app/ScriptRunner.h"
#include "platform/core/Engine.h"

using namespace gh;

// In the plain literals the tab and the carriage return are real characters that separate words.
// In the raw ones the backslashes reach the tokenizer, which turns them into characters itself.
// Quotes keep an empty word and make `#` ordinary text.
TEST(ScriptTokens, WordsQuotesEscapesAndComments) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"wait 1", {"wait", "1"}},
        {"  expect\ttext  HUD/Timer \"00:00\"\r", {"expect", "text", "HUD/Timer", "00:00"}},
        {R"(expect log "say \"hi\"\t\\ \n")", {"expect", "log", "say \"hi\"\t\\ \n"}},
        {R"(expect text Label "" # empty label)", {"expect", "text", "Label", ""}},
        {"# a whole-line comment", {}},
        {"call A.B \"x # not a comment\"", {"call", "A.B", "x # not a comment"}},
    };
    for (const Case& c : cases) {
        std::vector<ScriptToken> tokens;
        ASSERT_TRUE(tokenizeScriptLine(c.line, tokens)) << c.line;
        std::vector<std::string> words;
        for (auto& t : tokens) words.push_back(t.text);
        EXPECT_EQ(words, c.words) << c.line;
    }
    // The second line does end in a quote, but the backslash before it makes that quote part of
    // the word, so the word is never closed.
    for (const char* unclosed : {"expect log \"open", R"(expect log "ends in \")"}) {
        std::vector<ScriptToken> tokens;
        EXPECT_FALSE(tokenizeScriptLine(unclosed, tokens)) << unclosed;
    }
}

// Truth values match in any letter case and numbers by value, so `1` equals `1.0`, with no
// tolerance: `0.1` is not `0.10000001`. Other text must match exactly, and an empty text isn't
// zero.
TEST(ScriptTokens, ValuesCompareAsText) {
    struct Case {
        const char* expected;
        const char* found;
        bool equal;
    };
    const Case cases[] = {
        {"true", "True", true},  {"FALSE", "false", true}, {"1", "1.0", true},     {"0.1", "0.1", true},
        {"0.1", "0.10000001", false}, {"yes", "true", false}, {"Menu", "menu", false}, {"", "0", false},
        {"2", "12", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scriptValuesEqual(c.expected, c.found), c.equal) << c.expected << " vs " << c.found;
}

namespace {

// A runner over a small engine; the frame stops the run after a few thousand frames so a
// command that would run forever fails instead of hanging.
struct ScriptRunnerTest : ::testing::Test {
    Engine e;
    int framesRun = 0;
    // `framesRun` counts the frames the runner asks for, and tests set it back to 0 to measure one
    // script. It is declared before the runner because this function uses it.
    ScriptRunner runner{e, 1.0 / 60.0, [this] {
                            if (++framesRun >= 5000) e.quit();
                            e.frameSeconds(1.0 / 60.0);
                        }};
    void SetUp() override {
        // Keeps the engine's own log out of stderr, so a capture holds what the runner prints. The
        // check that a passing line prints nothing depends on it.
        e.log().toStderr(false);
        e.scenes().setBuildList({"Start", "Broken"});
        // Refuses `Broken` by filling in the error and returning false; other names load with
        // nothing in them.
        e.scenes().setLoader([](Engine&, const std::string& name, std::string& error) {
            if (name == "Broken") error = "scenes/Broken.json: object \"A\": unknown component \"Nope\"";
            return error.empty();
        });
        ASSERT_TRUE(e.loadSceneNow("Start"));
        addCoreCommands(runner);
    }
};

}  // namespace

// At 60 frames a second, `wait 0.5` takes 30 frames, and with the 3 before it that makes 33. The
// engine's own count must agree with the runner's.
TEST_F(ScriptRunnerTest, FramesAndWaitsRunWholeFrames) {
    EXPECT_EQ(runner.runText("frames 3\nwait 0.5\n", "t"), 0);
    EXPECT_EQ(framesRun, 33);
    EXPECT_EQ(e.time().frameCount(), 33);
}

// Covers values that parse as numbers but make no usable wait (infinite, not a number, negative),
// trailing letters, and a count too big for a 32-bit int. No frame may run for any of them.
TEST_F(ScriptRunnerTest, BadNumbersAreScriptErrors) {
    for (const char* line : {"wait inf", "wait nan", "wait -1", "frames -2", "frames 2x", "frames 99999999999"}) {
        framesRun = 0;
        EXPECT_EQ(runner.runText(line, "t"), 2) << line;
        EXPECT_EQ(framesRun, 0) << line;
    }
}

// The failed load ends the script with 2. Had the run gone on, the `expect scene` line would have
// failed as an expectation instead. The scene loaded before stays active.
TEST_F(ScriptRunnerTest, LoadingARefusedSceneIsAScriptError) {
    EXPECT_EQ(runner.runText("load Broken\nexpect scene Broken\n", "t"), 2);
    EXPECT_EQ(e.scenes().activeScene(), "Start");
    EXPECT_EQ(runner.runText("load Start\nexpect scene Start\n", "t"), 0);
}

// The mistake sits after a valid `frames 3` in each script, so a count of 0 frames proves that the
// check came before the run. Putting `frames` in quotes makes it a plain word, not a command.
TEST_F(ScriptRunnerTest, AWholeScriptIsCheckedBeforeItsFirstLineRuns) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"frames 3\nwait 1\nwiat 2\n", "script line 3: wiat 2\n  error: unknown command \"wiat\"; did you mean \"wait\"?"},
        {"frames 3\nload\n", "script line 2: load\n  error: takes 1 word after the command, got 0\n  usage: load SCENE"},
        {"frames 3\nwait soon\n", "usage: wait SECONDS"},
        {"frames 3\nexpect active Panel maybe\n", "usage: expect active OBJECT true|false"},
        {"frames 3\nset GameManager 1\n", "expected COMPONENT.MEMBER, got \"GameManager\""},
        {"frames 3\n\"frames\" 1\n", "unknown command \"frames\""},
        {"frames 3\nexpect log \"open\n", "unclosed quote"},
        {"frames 3\nquit now\n", "usage: quit"},
    };
    for (const Case& c : cases) {
        framesRun = 0;
        testing::internal::CaptureStderr();
        EXPECT_EQ(runner.runText(c.script, "t"), 2) << c.script;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.message), std::string::npos) << c.script << "\n" << err;
        EXPECT_EQ(framesRun, 0) << c.script;
    }
}

TEST_F(ScriptRunnerTest, ObjectsNotFoundNameTheCloseOnesAndSharedNamesAreNotGuessed) {
    e.createObject("PlayButton");
    e.createObject("QuitButton");
    // Gives both panels a child called `Title`. The bare name then matches two objects and is
    // refused, while `PausePanel/Title` names one of them.
    for (const char* parent : {"MenuPanel", "PausePanel"})
        e.createObject("Title", &e.createObject(parent).transform());
    struct Case {
        const char* line;
        int exitCode;
        const char* message;  // empty: the line passes
    };
    const Case cases[] = {
        {"expect active PlayButton true", 0, ""},
        {"expect active PLAY true", 2, "no object \"PLAY\"; did you mean \"PlayButton\"?"},
        {"expect active PlayButon true", 2, "did you mean \"PlayButton\"?"},
        {"expect active Button true", 2, "did you mean \"PlayButton\" or \"QuitButton\"?"},
        {"expect active MenuPanel/Titel true", 2, "did you mean \"MenuPanel/Title\" or \"PausePanel/Title\"?"},
        {"expect active Zebra true", 2, "no object \"Zebra\"\n"},
        {"expect active Title true", 2, "2 objects match \"Title\" (\"MenuPanel/Title\", \"PausePanel/Title\")"},
        {"expect active PausePanel/Title true", 0, ""},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(runner.runText(c.line, "t"), c.exitCode) << c.line;
        const std::string err = testing::internal::GetCapturedStderr();
        // Stricter than a search for the message: a line that passes must print nothing at all.
        if (*c.message) EXPECT_NE(err.find(c.message), std::string::npos) << c.line << "\n" << err;
        else EXPECT_EQ(err, "") << c.line;
    }
}

// A script that does nothing would otherwise count as a pass. Blank lines and comments don't make
// a command, and a folder or an absent path gets a message of its own.
TEST_F(ScriptRunnerTest, AScriptWithNoCommandIsABadScript) {
    const std::string dir = testing::TempDir() + "scripts-without-commands";
    std::filesystem::create_directories(dir);
    struct Case {
        std::string path;
        const char* text;  // null: the path is a folder
        const char* message;
    };
    const Case cases[] = {
        {dir, nullptr, "it is a folder"},
        {dir + "/empty.script", "", "the script has no command"},
        {dir + "/comments.script", "# only a comment\n\n   \r\n", "the script has no command"},
        {dir + "/missing.script", nullptr, "no such file"},
    };
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the runner opens the file. A null text writes nothing, which leaves the folder and the
        // absent path as they are.
        if (c.text) std::ofstream(c.path) << c.text;
        testing::internal::CaptureStderr();
        EXPECT_EQ(runner.run(c.path), 2) << c.path;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.message), std::string::npos) << c.path << "\n" << err;
    }
    EXPECT_EQ(framesRun, 0);
}

// The first script is refused for its quoted command before any frame runs, so the total of 2
// frames comes from the second alone. Both end their lines with `\r\n`, and `true\r` must still be
// read as `true`.
TEST_F(ScriptRunnerTest, WindowsLineEndingsRunAndBadLinesShowReadably) {
    e.createObject("Panel");
    EXPECT_EQ(runner.runText("frames 2\r\nexpect active Panel true\r\n\"frames\"\r\n", "t"), 2);
    EXPECT_EQ(runner.runText("frames 2\r\nexpect active Panel true\r\n# done\r\n", "t"), 0);
    EXPECT_EQ(framesRun, 2);
    // A line of control bytes and megabytes: shown escaped, and cut.
    const std::string noisy = "expect active \x1b[2J\x1b]0;owned\x07" + std::string(1 << 20, 'y') + " true\r\n";
    testing::internal::CaptureStderr();
    EXPECT_EQ(runner.runText(noisy, "t"), 2);
    const std::string err = testing::internal::GetCapturedStderr();
    // No raw escape, bell or carriage return may reach the terminal, where it could change the
    // display. The failure texts are cut to 400 characters to keep the test's own output short.
    EXPECT_EQ(err.find_first_of("\x1b\x07\r"), std::string::npos) << err.substr(0, 400);
    EXPECT_NE(err.find("script line 1: expect active \\x1b[2J\\x1b]0;owned\\x07yyy"), std::string::npos)
        << err.substr(0, 400);
    // The line holds over a million `y` characters (1 << 20), so a message under 1000 shows that
    // it was cut.
    EXPECT_LT(err.size(), 1000u);
}
