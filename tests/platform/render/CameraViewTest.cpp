// The camera that draws: the highest depth among enabled cameras on active objects, the last
// made on a tie; and its view looks down its object's -Z.
#include <gtest/gtest.h>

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
    cam.transform().localPosition = {3.0f, 2.0f, 5.0f};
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
