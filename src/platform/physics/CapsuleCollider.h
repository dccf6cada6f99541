#pragma once
// A capsule collider (zombies): height is the whole length, caps included, along an axis.
#include "platform/physics/Collider.h"

namespace gh {

class CapsuleCollider : public Collider {
    GH_COMPONENT(CapsuleCollider)
public:
    enum Axis { X = 0, Y = 1, Z = 2 };
    float radius = 0.5f;
    float height = 2.0f;
    int direction = Y;

    void reflect(Reflect& r) override;
    btCollisionShape* createShape(const glm::vec3& scale) override;
};

}  // namespace gh
