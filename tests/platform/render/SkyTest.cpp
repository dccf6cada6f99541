// The sky: the fog's colour at the horizon, a deeper one above, brighter towards the sun.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "OffscreenEngineTest.h"
#include "OffscreenRender.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneLighting.h"

namespace gh {
namespace {

constexpr int W = 640, H = 360;

class SkyTest : public OffscreenEngineTest<W, H> {
protected:
    void SetUp() override {
        OffscreenEngineTest::SetUp();
        light = &engine.createObject("Lighting").addComponent<SceneLighting>();
        camera = &engine.createObject("Camera").addComponent<Camera>();
    }
    RgbaImage frame() {
        engine.frameSeconds(1.0 / 60.0);
        return renderer->readFrame();
    }
    SceneLighting* light = nullptr;
    Camera* camera = nullptr;
};

glm::vec3 rgb(const glm::vec4& c) { return glm::vec3(c) * 255.0f; }

TEST_F(SkyTest, TheSkyRunsFromTheFogAtTheHorizonToADeeperColourAbove) {
    const RgbaImage image = frame();
    // The camera looks level, away from the sun: the horizon is the picture's middle row.
    EXPECT_LT(colourDistance(meanColour(image, {W / 4, H / 2}, 1), rgb(light->fogColour)), 6.0f);
    const glm::vec3 top = meanColour(image, {W / 4, 2}, 1);
    EXPECT_GT(colourDistance(top, rgb(light->skyColour)), 25.0f);
    EXPECT_GT(top.b, top.r + 40.0f);  // still a blue sky, only deeper
}

TEST_F(SkyTest, TheSkyGlowsTowardsTheSun) {
    light->sunDirection = {0.0f, -0.3f, 1.0f};  // low, ahead of a camera looking down -Z
    const RgbaImage toSun = frame();
    camera->transform().setLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    const RgbaImage away = frame();
    const glm::ivec2 sunSpot{W / 2, H / 2 - 60};
    EXPECT_GT(meanColour(toSun, sunSpot, 2).r, meanColour(away, sunSpot, 2).r + 20.0f);
}

}  // namespace
}  // namespace gh
