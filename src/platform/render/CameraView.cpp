#include "platform/render/CameraView.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

namespace gh {

namespace {

// A camera's field of view is vertical for 16:9 and wider; a narrower window keeps the 16:9
// horizontal one instead (the UI scales by width there too), so it does not see a thin slice.
float verticalFieldOfView(float fovDegrees, float aspect) {
    if (aspect >= CameraView::ReferenceAspect) return fovDegrees;
    const float halfTan = std::tan(glm::radians(fovDegrees) * 0.5f) * CameraView::ReferenceAspect / aspect;
    return glm::degrees(2.0f * std::atan(halfTan));
}

CameraView fromPose(const glm::vec3& position, const glm::quat& rotation, float fovDegrees, float nearPlane,
                    float farPlane, float aspect) {
    CameraView v;
    v.position = position;
    v.right = rotation * glm::vec3(1, 0, 0);
    v.up = rotation * glm::vec3(0, 1, 0);
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    v.view = glm::inverse(world);
    // Guard against scene data that would give a degenerate projection.
    const float shape = aspect > 0.0f ? aspect : 1.0f;
    const float fov = glm::clamp(verticalFieldOfView(glm::clamp(fovDegrees, 1.0f, 179.0f), shape), 1.0f, 179.0f);
    const float n = nearPlane > 0.0f ? nearPlane : 0.01f;
    const float f = farPlane > n ? farPlane : n + 1.0f;
    v.projection = glm::perspective(glm::radians(fov), shape, n, f);
    return v;
}

}  // namespace

Camera* CameraView::activeCamera(const Engine& engine) {
    Camera* best = nullptr;
    for (Camera* cam : engine.liveComponentsOf<Camera>()) {
        if (!cam->isActiveAndEnabled()) continue;
        if (!best || cam->depth >= best->depth) best = cam;
    }
    return best;
}

CameraView CameraView::of(const Camera& camera, float aspect) {
    const Transform& t = camera.transform();
    return fromPose(t.position(), glm::normalize(t.rotation()), camera.fieldOfView, camera.nearPlane,
                    camera.farPlane, aspect);
}

CameraView CameraView::fallback(float aspect) {
    const glm::vec3 eye(0.0f, 12.0f, 18.0f);
    const glm::quat look = glm::quatLookAt(glm::normalize(-eye), glm::vec3(0, 1, 0));
    return fromPose(eye, look, 60.0f, 0.3f, 500.0f, aspect);
}

}  // namespace gh
