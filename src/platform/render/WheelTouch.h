#pragma once
// A wheel on the ground as the driving effects read it: where it touches, how it slides over
// the ground there, and the dust that ground throws.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace gh {

struct WheelTouch {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec3 velocity{0.0f};  // of the tyre's contact over the ground, m/s
    glm::vec3 axle{1.0f, 0.0f, 0.0f};
    float slip = 0.0f;     // 0 rolling, 1 sliding
    float width = 0.6f;    // of the tyre
    glm::vec4 dust{0.0f};  // colour of the ground's dust; alpha 0 on firm ground
    float dustAmount = 0.0f;
};

}  // namespace gh
