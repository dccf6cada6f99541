/*
 * Runs short scripts against an engine with headless audio and checks the exit code of "expect
 * sound": 0 for a pass, 1 for an expectation not met, 2 for a line that cannot be carried out.
 * Sounds are started directly on the audio service between runs. The runner lives as long as its
 * fixture, so the place one check has reached carries over into the next run.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "app/AreaCommands.h"
#include "app/ScriptRunner.h"

using namespace gh;

namespace {

// The engine sits in the base class and is therefore built before the runner that uses it. The
// callback steps that same engine by a sixtieth of a second, so "frames 30" in a script is half a
// second of sound.
struct CommandFixture : test::AudioFixture {
    ScriptRunner runner{engine, 1.0 / 60.0, [this] { engine.frame(test::Frame); }};
    CommandFixture() {
        addCoreCommands(runner);
        addAudioCommands(runner);
    }
    int run(const std::string& text) { return runner.runText(text, "test"); }
};

}  // namespace

TEST(ExpectSound, PassesOnASoundPlayedSinceThePreviousCheck) {
    CommandFixture f;
    f.audio->playOneShot("buttonsound", {});
    EXPECT_EQ(f.run("frames 30\nexpect sound buttonsound"), 0) << "played and already over";
    EXPECT_EQ(f.run("expect sound buttonsound"), 1) << "nothing new since the last check";
    f.audio->playOneShot("crash1", {});
    f.audio->playOneShot("buttonsound", {});
    EXPECT_EQ(f.run("frames 60\nexpect sound buttonsound"), 0);
}

TEST(ExpectSound, PassesOnASoundStillPlaying) {
    CommandFixture f;
    f.audio->play("music_menu", {.loop = true});
    // The first check uses up the start of the track, so the second passes only because the loop
    // is still going 600 frames later.
    EXPECT_EQ(f.run("expect sound music_menu\nframes 600\nexpect sound music_menu"), 0);
}

TEST(ExpectSound, FailsOnAnotherSound) {
    CommandFixture f;
    f.audio->playOneShot("crash1", {});
    EXPECT_EQ(f.run("expect sound crash2"), 1);
}

TEST(ExpectSound, BadLinesAreScriptErrors) {
    CommandFixture f;
    for (const char* line : {"expect sound", "expect sound nosuchclip", "expect sound crash1 crash2"})
        EXPECT_EQ(f.run(line), 2) << line;
}

TEST(ExpectSound, CountsTheStartsOfEachClipSinceItsOwnPreviousCount) {
    struct Step {
        int buttons, crashes;  // started before the line
        const char* line;
        int exitCode;
    };
    // The rows share one fixture and run in order, so each relies on the places left by those
    // before it. In the last row the first line counts the single start, which leaves 0 for the
    // second line of the same script.
    const Step steps[] = {
        {0, 0, "expect sound crash1 0", 0},
        {2, 1, "expect sound buttonsound 2", 0},
        {0, 0, "expect sound crash1 1", 0},  // its own place: the crash before the button count still counts
        {0, 0, "expect sound buttonsound 0", 0},
        {3, 0, "expect sound buttonsound 2", 1},
        {0, 0, "expect sound buttonsound 0", 0},  // the failed count moved the place on as well
        {1, 0, "expect sound buttonsound 1\nexpect sound buttonsound 0", 0},
    };
    CommandFixture f;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.line);
        for (int i = 0; i < s.buttons; ++i) f.audio->playOneShot("buttonsound", {});
        for (int i = 0; i < s.crashes; ++i) f.audio->playOneShot("crash1", {});
        EXPECT_EQ(f.run(std::string("frames 1\n") + s.line), s.exitCode);
    }
}

TEST(ExpectSound, BadCountsAreScriptErrors) {
    CommandFixture f;
    // A count is a bare whole number from 0 up: a negative, a fraction, a second number or a
    // quoted one gives 2, not a failed check.
    for (const char* line : {"expect sound crash1 -1", "expect sound crash1 1.5", "expect sound crash1 1 2",
                             "expect sound crash1 \"1\""})
        EXPECT_EQ(f.run(line), 2) << line;
}

TEST(ExpectSound, ACountPastWhatTheHistoryKeepsIsAnErrorNotAWrongNumber) {
    CommandFixture f;
    for (size_t i = 0; i < Audio::HistoryLimit + 1; ++i) {
        f.audio->playOneShot("buttonsound", {});
        // Runs after i = 15, 31, 47 and so on, so the starts never pile up until a voice is
        // refused; the assertion below needs every one of them counted.
        if (i % 16 == 15) f.frames(30);  // the short clicks end and free their voices
    }
    ASSERT_EQ(f.audio->playedCount(), Audio::HistoryLimit + 1);
    // The oldest start has dropped out of the history, so the clip can no longer be counted
    // exactly and the command reports 2.
    EXPECT_EQ(f.run("expect sound buttonsound 513"), 2);
}
