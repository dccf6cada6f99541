// The sky: the fog's colour at the horizon, a deeper one above, brighter towards the sun.
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "OffscreenEngineTest.h"
#include "OffscreenRender.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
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
        // A floor below the horizon all round: the sky is drawn behind a world, not behind a page.
        GameObject& floor = engine.createObject("Floor");
        floor.transform().setLocalPosition({0.0f, -3.0f, 0.0f});
        auto& r = floor.addComponent<MeshRenderer>();
        r.shape = PrimitiveShape::Plane;
        r.size = {100.0f, 1.0f, 100.0f};
        this->floor = &floor;
    }
    RgbaImage frame() {
        engine.frameSeconds(1.0 / 60.0);
        return renderer->readFrame();
    }
    SceneLighting* light = nullptr;
    Camera* camera = nullptr;
    GameObject* floor = nullptr;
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
    light->skyColour = {0.2f, 0.25f, 0.45f, 1.0f};  // a clear evening: no clouds in the way
    const RgbaImage toSun = frame();
    camera->transform().setLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    const RgbaImage away = frame();
    const glm::ivec2 sunSpot{W / 2, H / 2 - 60};
    EXPECT_GT(meanColour(toSun, sunSpot, 2).r, meanColour(away, sunSpot, 2).r + 20.0f);
}

TEST_F(SkyTest, APageWithNothingOfTheWorldInViewKeepsItsFlatColour) {
    floor->setActive(false);
    light->skyColour = {0.08f, 0.1f, 0.2f, 1.0f};  // dark: the sky would show stars
    const RgbaImage image = frame();
    for (glm::ivec2 at : {glm::ivec2{W / 4, 2}, glm::ivec2{W / 2, H / 2}, glm::ivec2{W - 5, H - 5}})
        EXPECT_LT(colourDistance(meanColour(image, at, 1), rgb(light->skyColour)), 2.0f) << at.x << "," << at.y;
    int speckles = 0;
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) speckles += image.pixels[i] > 60;
    EXPECT_EQ(speckles, 0);
}

// Each sky's touch, from its colours: a dark sky shows stars, a warm one a haze that carries the
// horizon's colour up, any other day sky clouds; the plain blue sky of the first test has no
// stars and no haze.
TEST_F(SkyTest, ADarkSkyShowsStarsAWarmOneHazeAndADayOneClouds) {
    struct Case {
        const char* name;
        glm::vec4 sky, fog;
        int stars;        // lone bright pixels high up, at least
        float hazeAbove;  // how near the fog's colour the sky stays, 12 degrees up, at most
        int cloudPixels;  // pale pixels in the sky, at least
    };
    const Case cases[] = {
        {"night", {0.08f, 0.1f, 0.2f, 1}, {0.12f, 0.14f, 0.22f, 1}, 8, 1000.0f, 0},
        {"desert", {0.85f, 0.7f, 0.5f, 1}, {0.95f, 0.85f, 0.75f, 1}, 0, 55.0f, 0},
        {"day", {0.56f, 0.7f, 0.86f, 1}, {0.72f, 0.76f, 0.8f, 1}, 0, 1000.0f, 200},
    };
    for (const Case& c : cases) {
        light->skyColour = c.sky;
        light->fogColour = c.fog;
        int lastStars = 0, lastClouds = 0;
        float nearestFog = 1e9f;
        // Round the whole horizon: the clouds and stars lie where they lie.
        for (int turn = 0; turn < 8; ++turn) {
            camera->transform().setLocalRotation(glm::angleAxis(glm::radians(45.0f * float(turn)), glm::vec3(0, 1, 0)) *
                                                 glm::angleAxis(glm::radians(20.0f), glm::vec3(1, 0, 0)));
            const RgbaImage image = frame();
            for (int y = 0; y < H / 2; ++y)
                for (int x = 1; x + 1 < W; ++x) {
                    const glm::vec3 p = meanColour(image, {x, y}, 0);
                    const glm::vec3 left = meanColour(image, {x - 1, y}, 0), right = meanColour(image, {x + 1, y}, 0);
                    lastStars += p.r > left.r + 40.0f && p.r > right.r + 40.0f;
                    const float pale = rgb(c.sky).r + 40.0f;
                    lastClouds += p.r > pale && left.r > pale && right.r > pale && p.b > 150.0f;
                }
            // 12 degrees above the horizon, at the picture's middle column (the camera is at the origin).
            const glm::vec3 ahead = glm::angleAxis(glm::radians(45.0f * float(turn)), glm::vec3(0, 1, 0)) * glm::vec3(0, 0.21f, -1);
            const glm::ivec2 spot = projectToPixel(engine, 50.0f * ahead, W, H);
            nearestFog = std::min(nearestFog, colourDistance(meanColour(image, spot, 1), rgb(c.fog)));
        }
        EXPECT_GE(lastStars, c.stars) << c.name;
        if (c.stars == 0) {
            EXPECT_EQ(lastStars, 0) << c.name;
        }
        EXPECT_LE(nearestFog, c.hazeAbove) << c.name;
        EXPECT_GE(lastClouds, c.cloudPixels) << c.name;
        if (c.cloudPixels == 0) {
            EXPECT_EQ(lastClouds, 0) << c.name;
        }
    }
}

}  // namespace
}  // namespace gh
