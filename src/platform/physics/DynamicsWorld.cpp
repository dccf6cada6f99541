/*
 * Replaces three stages of Bullet's discrete step: the refresh of broadphase boxes, the motion
 * prediction and the final integration. Prediction and integration apply the same test to a body,
 * so one that cannot turn is moved by velocity times step in both, while the others take Bullet's
 * own path.
 */
#include "platform/physics/DynamicsWorld.h"

#include "platform/physics/BulletTags.h"

namespace gh {

namespace {

// Both tests are needed: a zero angular factor keeps the solver from adding spin, but spin already
// there would still turn the body.
bool cannotTurn(const btRigidBody& b) {
    return b.getAngularFactor().isZero() && b.getAngularVelocity().isZero();
}

// Where the body gets to in a step along its velocity, its turn kept bit for bit.
btTransform carried(const btRigidBody& b, btScalar timeStep) {
    const btTransform& now = b.getWorldTransform();
    return btTransform(now.getBasis(), now.getOrigin() + b.getLinearVelocity() * timeStep);
}

}  // namespace

void DynamicsWorld::updateAabbs() {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* obj = m_collisionObjects[i];
        if (obj->getUserIndex() == BulletTags::ColliderObject || !obj->isActive()) continue;
        updateSingleAabb(obj);
    }
}

void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& b = *m_nonStaticRigidBodies[i];
        if (b.isStaticOrKinematicObject()) continue;
        b.applyDamping(timeStep);
        if (cannotTurn(b)) b.setInterpolationWorldTransform(carried(b, timeStep));
        else b.predictIntegratedTransform(timeStep, b.getInterpolationWorldTransform());
    }
}

void DynamicsWorld::integrateTransforms(btScalar timeStep) {
    turning_.resize(0);
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& b = *m_nonStaticRigidBodies[i];
        if (!cannotTurn(b) || !b.isActive() || b.isStaticOrKinematicObject()) {
            turning_.push_back(&b);
            continue;
        }
        // No continuous-collision sweep is made here, so the whole step counts as travelled.
        b.setHitFraction(1.0f);
        b.proceedToTransform(carried(b, timeStep));
    }
    // An empty array has no element 0 to point at.
    if (turning_.size() > 0) integrateTransformsInternal(&turning_[0], turning_.size(), timeStep);
}

}  // namespace gh
