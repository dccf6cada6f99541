/*
 * Ties a collider's registration with the physics service to its being enabled, and takes it out
 * again on disable or destruction.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Physics.h"

namespace gh {

Collider::~Collider() {
    if (physics_) physics_->removeCollider(*this);
}

void Collider::reflect(Reflect& r) {
    r.field("isTrigger", isTrigger);
    r.field("center", center);
    r.field("friction", friction);
    r.field("bounciness", bounciness);
    r.field("viewOnly", viewOnly);
    r.field("meetsTag", meetsTag);
}

void Collider::onEnable() {
    if (Physics* p = engine().findService<Physics>()) p->addCollider(*this);
}

void Collider::onDisable() {
    if (physics_) physics_->removeCollider(*this);
}

// Leaving and re-entering queues the collider afresh, so shape and pose are made anew when Physics
// next flushes its pending list.
void Collider::refreshShape() {
    if (!physics_) return;
    Physics& p = *physics_;
    p.removeCollider(*this);
    p.addCollider(*this);
}

}  // namespace gh
