/*
 * Reflects the radius and builds the Bullet sphere from it.
 */
#include "platform/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include "platform/core/Reflect.h"

namespace gh {

void SphereCollider::reflect(Reflect& r) {
    Collider::reflect(r);
    r.field("radius", radius);
}

btCollisionShape* SphereCollider::createShape(const glm::vec3& scale) {
    const glm::vec3 s = glm::abs(scale);
    // Radius 0.5 under scale (1, -3, 2) gives 1.5; radius zero gives 0.005.
    return new btSphereShape(std::max(0.005f, std::abs(radius) * std::max(s.x, std::max(s.y, s.z))));
}

}  // namespace gh
