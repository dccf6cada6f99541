#pragma once
// A sphere collider around center; the largest axis of the object's scale scales the radius.
#include "platform/physics/Collider.h"

namespace gh {

class SphereCollider : public Collider {
    GH_COMPONENT(SphereCollider)
public:
    float radius = 0.5f;

    void reflect(Reflect& r) override;
    btCollisionShape* createShape(const glm::vec3& scale) override;
};

}  // namespace gh
