#pragma once
// The Bullet world the physics service steps (internal: included only by physics sources). Each
// step it refreshes the broadphase boxes of the awake bodies only: static colliders never move,
// and triggers refresh their own when they moved, before the step. A body that cannot turn (every
// rotation frozen, none given it: zombies) is carried along its velocity only, its turn left as it is.
#include <btBulletDynamicsCommon.h>

namespace gh {

class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override;

protected:
    void predictUnconstraintMotion(btScalar timeStep) override;
    void integrateTransforms(btScalar timeStep) override;

private:
    btAlignedObjectArray<btRigidBody*> turning_;  // reused each step
};

}  // namespace gh
