/*
 * Casts a wheel's ray through the Bullet world and reports the nearest static or kinematic hit as
 * a point, a unit normal and a fraction of the ray. On a miss castRay returns null and leaves the
 * result untouched.
 */
#include "platform/vehicle/VehicleRaycaster.h"

#include "platform/physics/BulletTags.h"

namespace gh {

namespace {

struct GroundRay : btCollisionWorld::ClosestRayResultCallback {
    GroundRay(const btVector3& from, const btVector3& to, const btCollisionObject& self)
        : ClosestRayResultCallback(from, to), self_(self) {
        m_collisionFilterMask = BulletTags::StaticGroup | BulletTags::KinematicGroup;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // The chassis is left out by comparing addresses, whatever its collision group; the base
        // class then applies the mask.
        return proxy->m_clientObject != &self_ && ClosestRayResultCallback::needsCollision(proxy);
    }
    const btCollisionObject& self_;
};

}  // namespace

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    GroundRay ray(from, to, chassis_);
    world_.rayTest(from, to, ray);
    if (!ray.hasHit()) return nullptr;
    result.m_hitPointInWorld = ray.m_hitPointWorld;
    result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
    result.m_distFraction = ray.m_closestHitFraction;
    return const_cast<btCollisionObject*>(ray.m_collisionObject);
}

}  // namespace gh
