/*
 * Runs DesktopDevice against a small recorder program in place of the desktop's opener, and checks
 * which addresses reach it, what is logged, and how the screen saver follows the sleep setting.
 * The fixture names an output file in the environment; the recorder writes its arguments there,
 * and received() waits for it to end and reads them back. The opener runs as a separate process,
 * so a test has to call received() before it looks at the results.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <fcntl.h>
#include <unistd.h>

#include <SDL.h>

#include "platform/core/Engine.h"
#include "platform/device/DesktopDevice.h"

using namespace gh;
namespace fs = std::filesystem;

namespace {

constexpr int64_t Frame = Time::TicksPerSecond / 60;

struct DesktopFixture : ::testing::Test {
    Engine engine;
    fs::path out = fs::temp_directory_path() / ("gh_args_" + std::to_string(getpid()));

    void SetUp() override {
        engine.log().toStderr(false);
        // A file left by an earlier run would look like arguments the opener got.
        fs::remove(out);
        // Set before a device starts the opener, which finds the file's name in the environment it
        // inherits.
        setenv("GH_ARGS_OUT", out.c_str(), 1);
    }
    void TearDown() override { fs::remove(out); }

    // The arguments the opener got; empty when it never ran.
    std::vector<std::string> received(DesktopDevice& d) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // endFrame is what notices that an opener has ended, so the loop has to keep calling it
        // for running() to fall to 0. After ten seconds it gives up, so a stuck opener can't hang
        // the tests.
        while (d.launcher().running() > 0 && std::chrono::steady_clock::now() < end) {
            d.endFrame(engine);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::vector<std::string> args;
        std::ifstream in(out, std::ios::binary);
        std::string arg;
        while (std::getline(in, arg, '\0')) args.push_back(arg);
        return args;
    }
};

}  // namespace

TEST_F(DesktopFixture, ShellCharactersReachTheOpenerAsOneArgument) {
    const fs::path marker = fs::temp_directory_path() / ("gh_shell_ran_" + std::to_string(getpid()));
    fs::remove(marker);
    // Through a shell, any of these would create the marker (${IFS} stands in for a space).
    const std::string touch = "touch${IFS}" + marker.string();
    const std::string address =
        "https://example.com/?q=a;" + touch + "&b=$(" + touch + ")|`" + touch + "`'\"";
    DesktopDevice d(engine, GH_ARG_RECORDER);
    EXPECT_TRUE(d.openUrl(address));
    // One element equal to the whole address: nothing was split, expanded or dropped on the way.
    EXPECT_EQ(received(d), std::vector<std::string>{address});
    EXPECT_EQ(d.launcher().running(), 0u) << "the opener was not collected";
    EXPECT_FALSE(fs::exists(marker));
}

TEST_F(DesktopFixture, TheOpenersOutputStaysOffTheGamesTerminal) {
    const fs::path terminal = fs::temp_directory_path() / ("gh_terminal_" + std::to_string(getpid()));
    // Text still in the buffers would otherwise be written to the file after the switch and be
    // taken for the opener's.
    std::fflush(stdout);
    std::fflush(stderr);
    // The swap is made on descriptors 1 and 2 because a child process inherits those, not this
    // program's streams. The copies are kept to put the real terminal back.
    const int savedOut = dup(1), savedErr = dup(2);
    const int file = open(terminal.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    dup2(file, 1);
    dup2(file, 2);
    close(file);
    DesktopDevice d(engine, GH_ARG_RECORDER);
    const bool opened = d.openUrl("https://example.com/");
    // Waits for the opener while the file is still in place, so that whatever it prints has been
    // written by then.
    const std::vector<std::string> args = received(d);
    dup2(savedOut, 1);
    dup2(savedErr, 2);
    close(savedOut);
    close(savedErr);
    EXPECT_TRUE(opened);
    EXPECT_EQ(args, std::vector<std::string>{"https://example.com/"});
    std::ifstream in(terminal);
    std::stringstream shown;
    shown << in.rdbuf();
    EXPECT_EQ(shown.str(), "");
    fs::remove(terminal);
}

TEST_F(DesktopFixture, RefusedAddressesNeverStartTheOpener) {
    DesktopDevice d(engine, GH_ARG_RECORDER);
    // Three have a scheme other than http or https; the last has the right scheme but contains
    // spaces.
    for (const char* bad : {"ftp://example.com", "file:///etc/passwd", "javascript:alert(1)",
                            "https://example.com/a; rm -rf ~"})
        EXPECT_FALSE(d.openUrl(bad)) << bad;
    EXPECT_TRUE(received(d).empty());
    // One log line for each of the four refusals.
    EXPECT_EQ(engine.log().lines().size(), 4u);
}

TEST_F(DesktopFixture, MissingOpenerIsLoggedAndTheGameGoesOn) {
    DesktopDevice d(engine, "gh-no-such-opener");
    EXPECT_FALSE(d.openUrl("https://example.com"));
    // A failed attempt is still recorded as a request, marked as not opened.
    ASSERT_EQ(d.urlRequests().size(), 1u);
    EXPECT_FALSE(d.urlRequests()[0].opened);
    ASSERT_FALSE(engine.log().lines().empty());
    EXPECT_NE(engine.log().lines().back().text.find("could not open \"https://example.com\""), std::string::npos);
}

TEST_F(DesktopFixture, WithoutAWindowTheScreenHasAUsableSize) {
    DesktopDevice d(engine, GH_ARG_RECORDER);
    EXPECT_GT(d.screenWidth(), 0);
    EXPECT_GT(d.screenHeight(), 0);
    d.setSleepTimeout(Device::NeverSleep);  // no video: must not crash
    EXPECT_EQ(d.sleepTimeout(), Device::NeverSleep);
}

TEST_F(DesktopFixture, ScreenSaverFollowsTheSleepTimeOutOnceTheVideoRuns) {
    // SDL's offscreen driver needs no display, so the video can start on a machine without one. It
    // must be chosen before the video is started.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    DesktopDevice d(engine, GH_ARG_RECORDER);
    d.endFrame(engine);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled()) << "the system's setting is the default";
    d.setSleepTimeout(Device::NeverSleep);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    SDL_EnableScreenSaver();  // something else turns it back on
    // The setting is applied again at the end of a frame, which undoes a change made behind the
    // device's back.
    d.endFrame(engine);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    d.setSleepTimeout(Device::SystemSetting);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
