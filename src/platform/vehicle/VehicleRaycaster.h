#pragma once
// Wheel rays for a raycast vehicle: they stand on static and kinematic colliders, never on the
// chassis itself, triggers or loose bodies (zombies meet the chassis instead). Internal.
#include <btBulletDynamicsCommon.h>

namespace gh {

class VehicleRaycaster : public btVehicleRaycaster {
public:
    VehicleRaycaster(btDynamicsWorld& world, const btCollisionObject& chassis) : world_(world), chassis_(chassis) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

private:
    btDynamicsWorld& world_;
    const btCollisionObject& chassis_;
};

}  // namespace gh
