#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "app/AreaCommands.h"
#include "app/ScriptRunner.h"

using namespace gh;

namespace {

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
