/*
 * Builds the infinite plane y = 0 facing +y, ignoring scale.
 */
#include "platform/physics/PlaneCollider.h"

#include <btBulletCollisionCommon.h>

namespace gh {

btCollisionShape* PlaneCollider::createShape(const glm::vec3&) {
    return new btStaticPlaneShape(btVector3(0, 1, 0), 0);
}

}  // namespace gh
