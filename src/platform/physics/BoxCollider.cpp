#include "platform/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include "platform/core/Reflect.h"

namespace gh {

void BoxCollider::reflect(Reflect& r) {
    Collider::reflect(r);
    r.field("size", size);
}

btCollisionShape* BoxCollider::createShape(const glm::vec3& scale) {
    const glm::vec3 half = glm::max(glm::abs(size * scale) * 0.5f, glm::vec3(0.005f));
    auto* box = new btBoxShape(btVector3(half.x, half.y, half.z));
    // Bullet's margin sits inside the box; keep it smaller than thin boxes.
    box->setMargin(std::min(0.04f, std::min(half.x, std::min(half.y, half.z)) * 0.5f));
    return box;
}

}  // namespace gh
