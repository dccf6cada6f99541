#pragma once
// Which pairs of Bullet objects the broadphase makes (internal: included only by physics sources):
// the collision groups first, then a trigger set to meet one tag only never pairs with anything
// else, so a crowd of sensing triggers costs no narrowphase among itself.
#include <btBulletCollisionCommon.h>

namespace gh {

class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

}  // namespace gh
