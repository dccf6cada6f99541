#pragma once
// A health bar in the world, drawn facing the camera; the game shows health by scaling the
// bar's object along x, so the filled part is that scale (clamped to 0..1).
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace gh {

class HealthBar : public Component {
    GH_COMPONENT(HealthBar)
public:
    float width = 1.2f;
    float height = 0.16f;
    glm::vec4 fillColour{0.25f, 0.85f, 0.3f, 1.0f};
    glm::vec4 lowColour{0.9f, 0.2f, 0.15f, 1.0f};  // below a third
    glm::vec4 backColour{0.1f, 0.1f, 0.1f, 0.8f};

    void reflect(Reflect& r) override;
    float fill() const;
    glm::vec4 currentFillColour() const { return fill() < 1.0f / 3.0f ? lowColour : fillColour; }
};

}  // namespace gh
