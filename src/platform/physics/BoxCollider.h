#pragma once
// A box collider: size along the object's local axes, around center.
#include "platform/physics/Collider.h"

namespace gh {

class BoxCollider : public Collider {
    GH_COMPONENT(BoxCollider)
public:
    glm::vec3 size{1.0f};

    void reflect(Reflect& r) override;
    btCollisionShape* createShape(const glm::vec3& scale) override;
};

}  // namespace gh
