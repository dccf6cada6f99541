#pragma once
// On a zombie's collider object with its own rigid body: whatever physics pushes the body by, the
// zombie's object is moved by too (its agent slides along), and the body stays where it belongs.
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

class PushedBody : public gh::Component {
    GH_COMPONENT(PushedBody)
public:
    void awake() override;
    void update() override;

private:
    glm::vec3 rest_{0.0f};  // the body's place under the zombie
};
