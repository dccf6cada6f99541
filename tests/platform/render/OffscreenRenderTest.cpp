// Renders under SDL's offscreen driver and checks the pictures are not blank.
#include <gtest/gtest.h>

#include "OffscreenRender.h"
#include "RenderTestScene.h"
#include "platform/core/Engine.h"
#include "platform/ui/Ui.h"

namespace gh {
namespace {

constexpr int W = 640, H = 360;

class OffscreenRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.install(ServiceSlot::Ui, std::make_unique<Ui>());
        std::string error;
        renderer = installOffscreenRenderer(engine, W, H, error);
        ASSERT_NE(renderer, nullptr) << error;
    }
    RgbaImage frame(const std::string& name) {
        engine.frameSeconds(1.0 / 60.0);
        RgbaImage image = renderer->readFrame();
        std::string error;
        const std::string path = ::testing::TempDir() + name + ".png";
        EXPECT_TRUE(PngFile::write(path, image, error)) << error;
        std::printf("picture: %s\n", path.c_str());
        return image;
    }
    Engine engine;
    Renderer* renderer = nullptr;
};

TEST_F(OffscreenRenderTest, LevelViewShowsTheTruckAgainstTheGroundAndTheHudText) {
    RenderTestScene scene = RenderTestScene::build(engine);
    const RgbaImage image = frame("level_view");
    ASSERT_EQ(image.width, W);
    ASSERT_EQ(image.height, H);

    const glm::vec3 truck = meanColour(image, projectToPixel(engine, {0.0f, 1.4f, 1.0f}, W, H));
    const glm::vec3 ground = meanColour(image, projectToPixel(engine, scene.groundSpot, W, H));
    EXPECT_GT(colourDistance(truck, ground), 60.0f) << "truck " << truck.r << "," << truck.g << "," << truck.b
                                                    << " ground " << ground.r << "," << ground.g << "," << ground.b;
    // The truck is red, the ground olive.
    EXPECT_GT(truck.r, truck.g + 40.0f);

    // White label text in the top band; the sky there is not white.
    EXPECT_GT(brightPixels(image, {W / 2 - 150, 0}, {W / 2 + 150, 40}), 80);
}

TEST_F(OffscreenRenderTest, AnEmptyLabelLeavesTheTopBandBlank) {
    RenderTestScene::build(engine, "");
    const RgbaImage image = frame("no_label");
    EXPECT_EQ(brightPixels(image, {W / 2 - 150, 0}, {W / 2 + 150, 40}), 0);
}

}  // namespace
}  // namespace gh
