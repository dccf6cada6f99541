// The game's own scenes drawn under the offscreen driver, through the headless screenshot path:
// the splash and a level are real pictures, not a blank screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "OffscreenRender.h"
#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "app/RenderCommands.h"
#include "platform/core/Engine.h"
#include "platform/data/SceneLoader.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Model.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"

namespace gh {
namespace {

// The picture size these tests count on. It is not passed to the screenshot call, so it has to
// agree with what that call produces. Projections and the flip of UI rectangles use it too.
constexpr int W = 1280, H = 720;

// GoogleTest makes a new fixture for each test, so engine, services and loader are not shared
// between them.
class SceneScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before any picture is asked for, and replacing a value already in the environment,
        // so that a desktop session's driver is not used.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        options.headless = true;
        options.assetsDir = GH_ASSETS_DIR;
        // The test's name is part of the folder, so tests running side by side do not share saved
        // data.
        options.dataDir = ::testing::TempDir() + "scene_shots_" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Settings saved by an earlier run would otherwise decide what this one shows.
        std::filesystem::remove_all(options.dataDir);
        std::filesystem::create_directories(options.dataDir);
        // The services go in before the scene loader is attached. A failed ASSERT in SetUp also
        // keeps the test body from running on a half-built engine.
        ASSERT_TRUE(installServices(engine, options));
        loader = std::make_unique<SceneLoader>(options.assetsDir);
        std::string error;
        ASSERT_TRUE(loader->attach(engine, error)) << error;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frameSeconds(1.0 / 60.0);
    }
    // The picture is read back from the file, so the saved PNG itself is what gets judged. The
    // checks are EXPECT because ASSERT cannot be used in a function that returns a value. After a
    // failure the test goes on with whatever image there is, so callers that index into it should
    // check its size first.
    RgbaImage shoot(const std::string& name) {
        const std::string path = ::testing::TempDir() + name + ".png";
        std::string error;
        EXPECT_TRUE(saveScreenshot(engine, path, DefaultGlApi, error)) << error;
        RgbaImage image;
        EXPECT_TRUE(PngFile::read(path, image, error)) << error;
        std::printf("picture: %s\n", path.c_str());
        return image;
    }
    // Runs the named operation on the first active component that has it.
    bool call(const char* op) {
        // Operations are looked up by name through reflection, with a new finder for each
        // component. Returning right after the call also means the list is not walked any further
        // once the operation may have changed it. False means that no active component offers the
        // name.
        for (Component* c : engine.liveComponents()) {
            if (!c->isActiveAndEnabled()) continue;
            OpFinder finder(op);
            c->reflect(finder);
            if (const OpRef* found = finder.found()) {
                found->call(*c, Arg{});
                return true;
            }
        }
        return false;
    }
    int brightIn(const RgbaImage& image, const GameObject& obj) {
        auto rect = engine.ui().screenRect(obj);
        // An element without a rectangle adds nothing to the count.
        if (!rect) return 0;
        // UI rectangles run bottom-up, pictures top-down.
        return brightPixels(image, {int(rect->min.x), H - int(rect->max.y)}, {int(rect->max.x), H - int(rect->min.y)});
    }

    // Members are destroyed in reverse order, so the options outlive the engine set up from them,
    // and the loader goes before the engine.
    AppOptions options;
    Engine engine;
    std::unique_ptr<SceneLoader> loader;
};

TEST_F(SceneScreenshotTest, TheSplashIsNotBlank) {
    const auto& build = engine.scenes().buildList();
    // front() on an empty list is undefined, so this has to stop the test.
    ASSERT_FALSE(build.empty());
    ASSERT_TRUE(engine.loadSceneNow(build.front())) << engine.lastLoadError();
    frames(10);
    const RgbaImage image = shoot("splash");
    ASSERT_EQ(image.width, W);
    // Not one flat colour: something is drawn over the clear colour.
    const glm::vec3 corner = meanColour(image, {8, 8});
    // Every eighth pixel both ways gives 160 x 90 = 14400 samples. Just over 100 of them, less
    // than 1%, must differ clearly from the corner, so a small logo on a plain background is
    // enough.
    int differing = 0;
    for (int y = 0; y < H; y += 8)
        for (int x = 0; x < W; x += 8)
            if (colourDistance(meanColour(image, {x, y}, 0), corner) > 40.0f) ++differing;
    EXPECT_GT(differing, 100);
    EXPECT_GT(brightPixels(image, {0, 0}, {W, H}), 200) << "no text drawn";
}

TEST_F(SceneScreenshotTest, ALevelShowsItsBriefingTextThenTheTruckOnTheGround) {
    // The choices a player would make in the menus are stored before the level loads, since this
    // test goes straight to the level.
    engine.prefs().setInt("SelectedCar", 1);
    engine.prefs().setInt("selectedLevel", 3);
    engine.prefs().setInt("LevelsUnlocked", 3);
    engine.prefs().setInt("selectedTheme", 1);
    ASSERT_TRUE(engine.loadSceneNow("Theme1")) << engine.lastLoadError();
    frames(70);

    // The briefing is up and its elements have flown in: its labels are drawn.
    const RgbaImage briefing = shoot("level_briefing");
    int text = 0;
    // The count is summed over the labels, so one of them may be dim or empty as long as the
    // briefing as a whole is readable.
    for (const UiElement& e : engine.ui().elements())
        if (e.text && !e.text->text.empty()) text += brightIn(briefing, *e.object);
    EXPECT_GT(text, 300) << "labels are not drawn";

    // Closed, the level shows the truck standing out from the ground.
    ASSERT_TRUE(call("CloseTargetPanel"));
    // A second for the panel to leave the view before the next picture.
    frames(60);
    GameObject* truck = engine.findWithTag("Player");
    ASSERT_NE(truck, nullptr);
    const RgbaImage image = shoot("level");
    // Both points are given in the truck's own space, so they follow it wherever the level places
    // or turns it: one 1.5 above its origin, the other 6 to the side and 4 along, off its body.
    const glm::ivec2 truckPixel = projectToPixel(engine, truck->transform().transformPoint({0.0f, 1.5f, 0.0f}), W, H);
    const glm::ivec2 groundPixel = projectToPixel(engine, truck->transform().transformPoint({6.0f, 0.0f, 4.0f}), W, H);
    // Checked before the colours are sampled, so a camera that misses the truck is reported as
    // that and not as a wrong colour.
    ASSERT_TRUE(truckPixel.x >= 0 && truckPixel.x < W && truckPixel.y >= 0 && truckPixel.y < H) << "truck out of view";
    const glm::vec3 truckColour = meanColour(image, truckPixel), groundColour = meanColour(image, groundPixel);
    EXPECT_GT(colourDistance(truckColour, groundColour), 40.0f)
        << "truck " << truckColour.r << "," << truckColour.g << "," << truckColour.b << " ground " << groundColour.r
        << "," << groundColour.g << "," << groundColour.b;
}

TEST_F(SceneScreenshotTest, EveryModelPrefabLoadsAndIsDrawn) {
    const char* models[] = {"ZombieWalker", "ZombieRunner", "ZombieBlaster", "ZombieFire", "ZombieDeform",
                            "CarrierHealth", "CarrierTime", "CarrierShield", "CarrierDiffuse", "CarrierNitro",
                            "Truck1", "Truck2", "Truck3", "Truck4", "Truck5",
                            "Ramp", "Wall", "Crate", "Barrel", "Tree", "Rock"};
    GameObject& ground = *engine.instantiate("models/Ground", glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    ASSERT_NE(ground.getComponent<Model>(), nullptr);
    GameObject& cam = engine.createObject("Camera");
    cam.addComponent<Camera>();
    cam.transform().setLocalPosition({0.0f, 9.0f, 16.0f});
    cam.transform().lookAt({0.0f, 1.0f, -6.0f});
    std::vector<GameObject*> placed;
    for (size_t i = 0; i < std::size(models); ++i) {
        // Seven to a row, four units apart, rows going away from the camera. Model 8, for example,
        // stands second in the second row, at x = -8 and z = -4.
        const float x = -12.0f + 4.0f * float(i % 7), z = -4.0f * float(i / 7);
        GameObject* obj = engine.instantiate(std::string("models/") + models[i], {x, 0.0f, z}, glm::quat(1, 0, 0, 0));
        ASSERT_NE(obj, nullptr) << models[i];
        // The model may sit on a child of the prefab, so the children are searched as well.
        ASSERT_NE(obj->getComponentInChildren<Model>(), nullptr) << models[i];
        placed.push_back(obj);
    }
    frames(3);
    const RgbaImage image = shoot("models");
    // Each model stands out from the ground around it.
    const glm::vec3 groundColour = meanColour(image, projectToPixel(engine, {-14.0f, 0.0f, 2.0f}, W, H));
    // Each prefab was asserted before being added, so placed[i] is the one named by models[i]. The
    // colour is taken one unit above its origin, and the ground's beside and in front of the grid,
    // where no model stands.
    for (size_t i = 0; i < placed.size(); ++i) {
        const glm::vec3 at = placed[i]->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f);
        const glm::vec3 c = meanColour(image, projectToPixel(engine, at, W, H), 2);
        EXPECT_GT(colourDistance(c, groundColour), 25.0f) << models[i];
    }
}

TEST_F(SceneScreenshotTest, EffectPrefabsLoadAndPlayOnTheirOwn) {
    for (const char* name : {"HealthBurst", "TimeBurst", "PowerBurst", "HitFire", "Sparks"}) {
        GameObject* obj = engine.instantiate(std::string("effects/") + name, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
        ASSERT_NE(obj, nullptr) << name;
        auto* fx = obj->getComponent<ParticleEffect>();
        ASSERT_NE(fx, nullptr) << name;
        // Play is not called here: the prefab has to start by itself within these frames.
        frames(2);
        fx->catchUp();  // as the next drawing does
        EXPECT_GT(fx->liveCount(), 0) << name;
    }
}

}  // namespace
}  // namespace gh
