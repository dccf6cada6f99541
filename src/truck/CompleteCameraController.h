#pragma once
// Follows the selected truck at the offset it had on creation, fixed in world axes, looking at it;
// whatever static stands between them brings the camera in front of it.
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/SightLine.h"

class CompleteCameraController : public gh::Component {
    GH_COMPONENT(CompleteCameraController)
public:
    gh::Ref<gh::GameObject> player;

    void reflect(gh::Reflect& r) override;
    void awake() override;
    void lateUpdate() override;

private:
    glm::vec3 offset{0.0f};
    gh::SightLine sight_;
};
