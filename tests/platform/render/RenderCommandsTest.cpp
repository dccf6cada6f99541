// The script command "screenshot FILE" in a headless run: the file appears, no display needed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "OffscreenRender.h"
#include "RenderTestScene.h"
#include "TestEngine.h"
#include "app/AreaCommands.h"
#include "app/RenderCommands.h"
#include "app/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/ui/Ui.h"

namespace gh {
namespace {

TEST(RenderCommands, AScriptTakesAHeadlessScreenshotOfTheCurrentFrame) {
    unsetenv("SDL_VIDEODRIVER");  // headless must not need one
    Engine engine;
    // The scene built next includes a canvas with a label, so the UI service is put in place
    // first.
    gh::test::setUpEngine(engine, {gh::ServiceSlot::Ui});
    RenderTestScene::build(engine);  // a truck on the ground, seen by the scene's camera
    ScriptRunner runner(engine, 1.0 / 60.0, [&engine] { engine.frameSeconds(1.0 / 60.0); });
    // The script uses wait as well as screenshot, so it needs the core commands too. The tests
    // below run screenshot alone and add just the render commands.
    addCoreCommands(runner);
    addRenderCommands(runner, DefaultGlApi);
    const std::string shot = ::testing::TempDir() + "script_shot.png";
    // A picture left by an earlier run would satisfy the read below even if this script wrote
    // none.
    std::filesystem::remove(shot);
    // Waiting 0.1 s at 60 frames a second lets about six frames run before the shot. The file name
    // is quoted so that a temporary folder with spaces in its path still counts as one argument.
    ASSERT_EQ(runner.runText("wait 0.1\nscreenshot \"" + shot + "\"\n", "shot.txt"), 0);

    RgbaImage image;
    std::string error;
    ASSERT_TRUE(PngFile::read(shot, image, error)) << error;
    EXPECT_EQ(image.width, 1280);
    // The point lies inside the truck's body, a red box from 0.95 to 1.65 high and 1.8 long either
    // way, so its pixel shows paint. The size given here must be that of the picture, or the
    // projection lands elsewhere.
    const glm::vec3 truck = meanColour(image, projectToPixel(engine, {0.0f, 1.4f, 1.0f}, 1280, 720));
    EXPECT_GT(truck.r, truck.g + 40.0f);
    // The headless run itself stays without a renderer.
    EXPECT_EQ(engine.findService<Renderer>(), nullptr);
}

TEST(RenderCommands, AScreenshotLineWithoutOneFileIsABadScript) {
    Engine engine;
    ScriptRunner runner(engine, 1.0 / 60.0, [&engine] { engine.frameSeconds(1.0 / 60.0); });
    addRenderCommands(runner, DefaultGlApi);
    // A result of 2 marks a script that is itself wrong, here with no file and below with two. A
    // shot that merely fails gives 0, as the next test shows.
    EXPECT_EQ(runner.runText("screenshot\n", "bad.txt"), 2);
    EXPECT_EQ(runner.runText("screenshot a.png b.png\n", "bad.txt"), 2);
}

TEST(RenderCommands, AShotThatCannotBeWrittenIsAWarningAndTheScriptGoesOn) {
    Engine engine;
    ScriptRunner runner(engine, 1.0 / 60.0, [&engine] { engine.frameSeconds(1.0 / 60.0); });
    addRenderCommands(runner, DefaultGlApi);
    EXPECT_EQ(runner.runText("screenshot /no/such/folder/x.png\n", "warn.txt"), 0);
    bool warned = false;
    // The warning is known by its level and the words "not taken", so rewording the message breaks
    // this test.
    for (const LogLine& l : engine.log().lines())
        warned |= l.level == LogLevel::Warning && l.text.find("not taken") != std::string::npos;
    EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace gh
