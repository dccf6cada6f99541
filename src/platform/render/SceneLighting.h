#pragma once
// The light of a scene: one sun, ambient light, sky colour and distance fog.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace gh {

class SceneLighting : public Component {
    GH_COMPONENT(SceneLighting)
public:
    glm::vec3 sunDirection{-0.4f, -1.0f, -0.3f};  // the way the light travels
    glm::vec4 sunColour{1.0f, 0.95f, 0.85f, 1.0f};
    glm::vec4 ambientColour{0.38f, 0.4f, 0.45f, 1.0f};
    glm::vec4 skyColour{0.55f, 0.68f, 0.82f, 1.0f};
    glm::vec4 fogColour{0.55f, 0.68f, 0.82f, 1.0f};
    float fogStart = 40.0f;
    float fogEnd = 160.0f;

    void reflect(Reflect& r) override;
    // The sun's direction of travel as a unit vector; straight down when none is set.
    glm::vec3 sunRay() const;
    // The first lighting of the active scene, or the defaults when it has none.
    static const SceneLighting& of(const class Engine& engine);
};

}  // namespace gh
