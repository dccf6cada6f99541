#pragma once
// The view and projection of the camera that draws the frame, and the choice of that camera.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace gh {

class Camera;
class Engine;

struct CameraView {
    // The window shape a camera's vertical field of view is meant for: the UI's 1280x720 frame.
    static constexpr float ReferenceAspect = 16.0f / 9.0f;

    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};

    // The enabled camera on an active object with the highest depth; on a tie the one made
    // last, so a camera brought in later takes over. Null when the scene has none.
    static Camera* activeCamera(const Engine& engine);
    // Below the reference aspect the vertical field of view widens so the horizontal one stays.
    static CameraView of(const Camera& camera, float aspect);
    // A fallback view for scenes without a camera: above the origin, looking down the -Z axis.
    static CameraView fallback(float aspect);
};

}  // namespace gh
