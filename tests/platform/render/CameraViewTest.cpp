// The camera that draws: the highest depth among enabled cameras on active objects, the last
// made on a tie; its view looks down its object's -Z; and a window narrower than 16:9 sees as
// wide a slice of the world as a 16:9 one.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraView.h"

namespace gh {
namespace {

Camera& addCamera(Engine& engine, const char* name, int depth) {
    auto& cam = engine.createObject(name).addComponent<Camera>();
    cam.depth = depth;
    return cam;
}

TEST(CameraView, TheHighestDepthOfTheUsableCamerasDraws) {
    Engine engine;
    EXPECT_EQ(CameraView::activeCamera(engine), nullptr);
    Camera& low = addCamera(engine, "Low", 0);
    Camera& high = addCamera(engine, "High", 5);
    Camera& tie = addCamera(engine, "Tie", 5);
    EXPECT_EQ(CameraView::activeCamera(engine), &tie);
    tie.setEnabled(false);
    EXPECT_EQ(CameraView::activeCamera(engine), &high);
    high.gameObject().setActive(false);
    EXPECT_EQ(CameraView::activeCamera(engine), &low);
}

TEST(CameraView, ThePointAheadOfTheCameraIsInTheMiddleOfThePicture) {
    Engine engine;
    Camera& cam = addCamera(engine, "Cam", 0);
    cam.transform().setLocalPosition({3.0f, 2.0f, 5.0f});
    cam.transform().lookAt({0.0f, 0.0f, 0.0f});
    const CameraView v = CameraView::of(cam, 16.0f / 9.0f);
    const glm::vec4 clip = v.projection * v.view * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(clip.x / clip.w, 0.0f, 1e-4f);
    EXPECT_NEAR(clip.y / clip.w, 0.0f, 1e-4f);
    EXPECT_GT(clip.w, 0.0f);  // in front, not behind
    // A point to the camera's right lands right of centre.
    const glm::vec4 right = v.projection * v.view * glm::vec4(v.right, 1.0f);
    EXPECT_GT(right.x / right.w, 0.0f);
}

// Degrees across the picture the projection shows, horizontally and vertically.
glm::vec2 fieldOfViewDegrees(const glm::mat4& projection) {
    return {glm::degrees(2.0f * std::atan(1.0f / projection[0][0])),
            glm::degrees(2.0f * std::atan(1.0f / projection[1][1]))};
}

TEST(CameraView, NarrowWindowsKeepTheWideFieldOfViewAndWideOnesTheTallOne) {
    // A 60-degree camera shows 91.5 degrees across at 16:9.
    const float wideAt16x9 = glm::degrees(2.0f * std::atan(std::tan(glm::radians(30.0f)) * 16.0f / 9.0f));
    struct Case {
        float width, height;
        float across;  // below 0: the vertical field of view holds instead
    };
    const Case cases[] = {
        {1280, 720, wideAt16x9}, {1920, 1080, wideAt16x9}, {1024, 768, wideAt16x9},
        {560, 720, wideAt16x9},  {720, 1280, wideAt16x9},  {2560, 1080, -1.0f},
        {3840, 1080, -1.0f},
    };
    Engine engine;
    Camera& cam = addCamera(engine, "Cam", 0);
    for (const Case& c : cases) {
        const glm::vec2 fov = fieldOfViewDegrees(CameraView::of(cam, c.width / c.height).projection);
        const glm::vec2 fallback = fieldOfViewDegrees(CameraView::fallback(c.width / c.height).projection);
        if (c.across > 0.0f) {
            EXPECT_NEAR(fov.x, c.across, 0.01f) << c.width << "x" << c.height;
            EXPECT_NEAR(fallback.x, c.across, 0.01f) << c.width << "x" << c.height << " (no camera)";
        } else {
            EXPECT_NEAR(fov.y, 60.0f, 0.01f) << c.width << "x" << c.height;
            EXPECT_NEAR(fallback.y, 60.0f, 0.01f) << c.width << "x" << c.height << " (no camera)";
            EXPECT_GT(fov.x, wideAt16x9) << c.width << "x" << c.height << " shows no more than 16:9";
        }
        EXPECT_NEAR(std::tan(glm::radians(fov.x / 2)) / std::tan(glm::radians(fov.y / 2)), c.width / c.height, 1e-3f)
            << c.width << "x" << c.height << ": the picture is stretched";
    }
}

TEST(CameraView, BadLensDataStillGivesAFiniteProjection) {
    Engine engine;
    Camera& cam = addCamera(engine, "Cam", 0);
    cam.fieldOfView = 0.0f;
    cam.nearPlane = -1.0f;
    cam.farPlane = -5.0f;
    const CameraView v = CameraView::of(cam, 0.0f);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_TRUE(std::isfinite(v.projection[c][r]));
}

}  // namespace
}  // namespace gh
