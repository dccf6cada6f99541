#pragma once
// One point where two colliders touch, as seen by the collider receiving the call.
#include <glm/vec3.hpp>

namespace gh {

class Collider;

struct ContactPoint {
    glm::vec3 point{0.0f};
    // Points away from the other collider, towards this one: the way this one is pushed.
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float separation = 0.0f;  // negative while the shapes overlap
    float impulse = 0.0f;     // N·s the solver applied at this point in the step
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

}  // namespace gh
