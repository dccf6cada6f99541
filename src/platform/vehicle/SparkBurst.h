#pragma once
// Sparks thrown where a vehicle crashed, for the renderer to draw while they are young.
#include <glm/vec3.hpp>

namespace gh {

struct SparkBurst {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    double time = 0.0;      // game time of the crash, seconds
    float strength = 0.0f;  // 0..1, from the crash force
};

}  // namespace gh
