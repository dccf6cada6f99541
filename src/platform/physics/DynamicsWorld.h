#pragma once
// The Bullet world the physics service steps (internal: included only by physics sources). Each
// step it refreshes the broadphase boxes of the awake bodies only: static colliders never move,
// and triggers refresh their own when they moved, before the step.
#include <btBulletDynamicsCommon.h>

namespace gh {

class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override;
};

}  // namespace gh
