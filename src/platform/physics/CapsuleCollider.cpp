/*
 * Builds a Bullet capsule from the radius, height and axis fields with the object's scale baked
 * in.
 */
#include "platform/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"

namespace gh {

void CapsuleCollider::reflect(Reflect& r) {
    Collider::reflect(r);
    r.field("radius", radius);
    r.field("height", height);
    r.field("direction", direction);
}

btCollisionShape* CapsuleCollider::createShape(const glm::vec3& scale) {
    int axis = direction;
    // The axis indexes the scale below, so a value outside 0 to 2 must not get past here.
    if (axis < X || axis > Z) {
        engine().log().warning(gameObject().name + ": CapsuleCollider direction " + std::to_string(direction) +
                               " is not 0, 1 or 2; using 1 (Y)");
        axis = Y;
    }
    const glm::vec3 s = glm::abs(scale);
    const float along = s[axis];
    // The larger cross scale sets the radius. Radius 0.5, height 2 and scale (1, 2, 3) along Y
    // give r = 1.5 and a straight part of 4 - 3 = 1; a capsule shorter than its two caps becomes a
    // sphere.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float r = std::max(0.005f, std::abs(radius) * across);
    // Bullet's height is the straight part between the two cap centres.
    const float straight = std::max(0.0f, std::abs(height) * along - 2.0f * r);
    if (axis == X) return new btCapsuleShapeX(r, straight);
    if (axis == Z) return new btCapsuleShapeZ(r, straight);
    return new btCapsuleShape(r, straight);
}

}  // namespace gh
