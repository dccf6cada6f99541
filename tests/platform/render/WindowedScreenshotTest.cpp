// The game executable, windowed on the offscreen driver: --frames N --screenshot FILE writes
// the last frame; without any display it says how to run headless instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "OffscreenRender.h"

namespace gh {
namespace {

int run(const std::string& env, const std::string& args, const std::string& outputFile) {
    // A data folder per test: CTest runs the cases side by side.
    const std::string data = outputFile + ".data";
    std::filesystem::create_directories(data);
    const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY " + env + " \"" GH_GRIMHAUL_EXE "\" --data-dir \"" +
                            data + "\" " + args + " > \"" + outputFile + "\" 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(WindowedScreenshot, TheLastFrameOfALevelIsSaved) {
    const std::string shot = ::testing::TempDir() + "windowed_theme1.png";
    std::filesystem::remove(shot);
    const std::string log = ::testing::TempDir() + "windowed_theme1.log";
    ASSERT_EQ(run("SDL_VIDEODRIVER=offscreen", "--scene Theme1 --frames 20 --screenshot \"" + shot + "\"", log), 0)
        << slurp(log);
    RgbaImage image;
    std::string error;
    ASSERT_TRUE(PngFile::read(shot, image, error)) << error;
    EXPECT_EQ(image.width, 1280);
    EXPECT_EQ(image.height, 720);
    // Lots of colours, not a cleared screen.
    const glm::vec3 first = meanColour(image, {0, 0}, 0);
    int differing = 0;
    for (int y = 0; y < image.height; y += 10)
        for (int x = 0; x < image.width; x += 10)
            if (colourDistance(meanColour(image, {x, y}, 0), first) > 30.0f) ++differing;
    EXPECT_GT(differing, 500);
}

// --gles: the window, and a headless run's screenshot, on an OpenGL ES context, saying so in the log.
TEST(WindowedScreenshot, GlesDrawsWindowedAndHeadlessOnOpenGlEs) {
    const struct {
        const char* name;
        const char* env;
        const char* args;
    } cases[] = {{"windowed", "SDL_VIDEODRIVER=offscreen", ""}, {"headless", "-u SDL_VIDEODRIVER", "--headless "}};
    for (const auto& c : cases) {
        const std::string base = ::testing::TempDir() + "gles_" + c.name;
        std::filesystem::remove(base + ".png");
        const std::string args = std::string(c.args) + "--gles --scene Theme1 --frames 20 --screenshot \"" + base +
                                 ".png\" --log \"" + base + ".game.log\"";
        ASSERT_EQ(run(c.env, args, base + ".log"), 0) << c.name << ": " << slurp(base + ".log");
        EXPECT_NE(slurp(base + ".game.log").find(" on OpenGL ES 3."), std::string::npos) << c.name;
        RgbaImage image;
        std::string error;
        ASSERT_TRUE(PngFile::read(base + ".png", image, error)) << c.name << ": " << error;
        EXPECT_EQ(image.width, 1280) << c.name;
        EXPECT_GT(brightPixels(image, {0, 0}, {image.width, image.height}), 200) << c.name << ": no text drawn";
    }
}

TEST(WindowedScreenshot, WithoutADisplayTheGameSaysHowToRunHeadless) {
    // No display at all, and a display that cannot be reached (SDL would quietly fall back to
    // drawing offscreen, where no one sees the game).
    for (const char* env : {"-u SDL_VIDEODRIVER", "-u SDL_VIDEODRIVER DISPLAY=:97"}) {
        const std::string log = ::testing::TempDir() + "windowed_nodisplay.log";
        EXPECT_EQ(run(env, "--frames 5", log), 2) << env;
        const std::string out = slurp(log);
        EXPECT_NE(out.find("no display"), std::string::npos) << env << ": " << out;
        EXPECT_NE(out.find("--headless"), std::string::npos) << env << ": " << out;
    }
}

}  // namespace
}  // namespace gh
