#pragma once
// An endless static plane through the object's origin (plus center), facing the object's up.
#include "platform/physics/Collider.h"

namespace gh {

class PlaneCollider : public Collider {
    GH_COMPONENT(PlaneCollider)
public:
    btCollisionShape* createShape(const glm::vec3& scale) override;
    bool staticOnly() const override { return true; }
};

}  // namespace gh
