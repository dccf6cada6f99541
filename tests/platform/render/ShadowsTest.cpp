// The sun's shadows at each level: a pillar on the ground shades the ground on the far side from
// the sun, and the open ground beside it and the unshadowed picture keep their light.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "OffscreenEngineTest.h"
#include "OffscreenRender.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SceneLighting.h"

namespace gh {
namespace {

constexpr int W = 640, H = 360;

class ShadowsTest : public OffscreenEngineTest<W, H> {
protected:
    // Ground below the camera and a 4 m pillar on it, in a sun slanting towards +x.
    void SetUp() override {
        OffscreenEngineTest::SetUp();
        lighting = &engine.createObject("Lighting").addComponent<SceneLighting>();
        lighting->sunDirection = {0.5f, -1.0f, 0.0f};
        camera = &engine.createObject("Camera");
        camera->addComponent<Camera>();
        piece(PrimitiveShape::Plane, {0.0f, -2.0f, -12.0f}, {40.0f, 1.0f, 40.0f});
        piece(PrimitiveShape::Box, {0.0f, 0.0f, -12.0f}, {1.0f, 4.0f, 1.0f});
    }
    GameObject& piece(PrimitiveShape shape, glm::vec3 at, glm::vec3 size) {
        GameObject& obj = engine.createObject("Piece");
        obj.transform().setLocalPosition(at);
        auto& r = obj.addComponent<MeshRenderer>();
        r.shape = shape;
        r.size = size;
        r.colour = {0.6f, 0.6f, 0.6f, 1.0f};
        return obj;
    }
    float greenAt(ShadowQuality::Level level, glm::vec3 p) {
        renderer->setShadowLevel(level);
        engine.frameSeconds(1.0 / 60.0);
        EXPECT_EQ(renderer->shadowLevel(), level);
        return meanColour(renderer->readFrame(), projectToPixel(engine, p, W, H), 1).g;
    }
    SceneLighting* lighting = nullptr;
    GameObject* camera = nullptr;
};

TEST_F(ShadowsTest, EachLevelShadesTheGroundBehindThePillarAndOnlyThere) {
    // The shadow falls 2 m along +x from the pillar's 4 m.
    const glm::vec3 shaded{1.3f, -2.0f, -12.0f}, open{-1.5f, -2.0f, -12.0f}, farther{1.3f, -2.0f, -6.0f};
    const float openUnshadowed = greenAt(ShadowQuality::Off, open);
    EXPECT_NEAR(greenAt(ShadowQuality::Off, shaded), openUnshadowed, 3.0f);
    for (ShadowQuality::Level level : {ShadowQuality::Low, ShadowQuality::High}) {
        const float lit = greenAt(level, open);
        EXPECT_GT(lit, greenAt(level, shaded) + 30.0f) << "level " << level;
        EXPECT_NEAR(lit, greenAt(level, farther), 6.0f) << "level " << level;
        EXPECT_NEAR(lit, openUnshadowed, 3.0f) << "level " << level;
    }
}

// A slab lying on the ground in the pillar's shadow is shaded on high like the ground round it:
// low pieces cast no shadow of their own, but they still lie in others'.
TEST_F(ShadowsTest, APieceLyingLowInTheShadowIsShadedOnHigh) {
    piece(PrimitiveShape::Box, {1.5f, -1.9f, -12.0f}, {1.2f, 0.2f, 3.0f});
    const glm::vec3 onSlab{1.4f, -1.8f, -12.0f}, besideIt{-1.5f, -1.8f, -12.0f};
    const float unshadowed = greenAt(ShadowQuality::Off, onSlab);
    EXPECT_GT(greenAt(ShadowQuality::High, besideIt) - greenAt(ShadowQuality::High, onSlab), 20.0f);
    EXPECT_GT(unshadowed - greenAt(ShadowQuality::High, onSlab), 20.0f);
}

// The low shadows reach 60 m from the eye: a pillar 30 m off still casts, one 100 m off does not
// (there the ground is as it is without shadows). The fog is pushed back so only the reach tells.
TEST_F(ShadowsTest, LowShadowsEndSixtyMetresAway) {
    lighting->fogStart = 400.0f;
    lighting->fogEnd = 500.0f;
    // From high up, so far ground is not seen edge on.
    camera->transform().setLocalPosition({0.0f, 20.0f, 0.0f});
    camera->transform().setLocalRotation(glm::angleAxis(glm::radians(-25.0f), glm::vec3(1, 0, 0)));
    piece(PrimitiveShape::Plane, {0.0f, -2.0f, -60.0f}, {300.0f, 1.0f, 300.0f});
    struct Case {
        float distance;
        bool shaded;
    };
    for (const Case c : {Case{30.0f, true}, Case{100.0f, false}}) {
        SCOPED_TRACE(c.distance);
        // Big enough to be seen that far: 3 m wide and 12 m tall, its shadow 6 m long along +x.
        GameObject& pillar = piece(PrimitiveShape::Box, {8.0f, 4.0f, -c.distance}, {3.0f, 12.0f, 3.0f});
        const glm::vec3 shade{12.0f, -2.0f, -c.distance};
        const float off = greenAt(ShadowQuality::Off, shade), low = greenAt(ShadowQuality::Low, shade);
        if (c.shaded) EXPECT_GT(off - low, 30.0f);
        else EXPECT_NEAR(low, off, 2.0f);
        pillar.setActive(false);
    }
}

// Where faces of several pieces fall on one spot the ground is darkened once, not once a face.
TEST_F(ShadowsTest, OverlappingShadowsOnTheGroundAreAsDarkAsOne) {
    const glm::vec3 shaded{1.3f, -2.0f, -12.0f};
    const float one = greenAt(ShadowQuality::Low, shaded);
    piece(PrimitiveShape::Box, {0.0f, 0.5f, -12.0f}, {0.8f, 4.0f, 0.8f});
    piece(PrimitiveShape::Sphere, {0.0f, 1.0f, -12.0f}, {1.0f, 1.0f, 1.0f});
    EXPECT_NEAR(greenAt(ShadowQuality::Low, shaded), one, 2.0f);
}

// Both shadow levels and the sky come out the same on OpenGL ES 3.0 as on OpenGL 3.3: the same
// scene drawn by a renderer of each, the pictures compared (the ES shaders run at highp, on the
// same rasteriser, so a lost piece or a precision the ES path lowered shows at once).
TEST_F(ShadowsTest, EachLevelDrawsTheSamePictureOnOpenGlEsAsOnOpenGl) {
    piece(PrimitiveShape::Sphere, {-3.0f, -1.0f, -14.0f}, {1.5f, 1.5f, 1.5f});
    for (ShadowQuality::Level level : {ShadowQuality::Low, ShadowQuality::High}) {
        RgbaImage pictures[2];
        for (GlApi api : {GlApi::Desktop, GlApi::Es}) {
            std::string error;
            auto r = Renderer::create(GlContextOptions::offscreenPicture(W, H, api), error);
            ASSERT_NE(r, nullptr) << error;
            r->setShadowLevel(level);
            ASSERT_EQ(r->shadowLevel(), level);
            r->drawNow(engine);
            EXPECT_EQ(r->context().takeErrors(), "") << r->context().version();
            pictures[api == GlApi::Es] = r->readFrame();
        }
        ASSERT_EQ(pictures[0].pixels.size(), pictures[1].pixels.size());
        int largest = 0;
        long differing = 0;
        for (size_t i = 0; i < pictures[0].pixels.size(); ++i) {
            const int d = std::abs(int(pictures[0].pixels[i]) - int(pictures[1].pixels[i]));
            largest = std::max(largest, d);
            differing += d > 0;
        }
        EXPECT_LE(largest, 2) << "level " << level;
        EXPECT_LE(differing, 40) << "level " << level;
    }
}

}  // namespace
}  // namespace gh
