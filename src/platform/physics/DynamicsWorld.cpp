#include "platform/physics/DynamicsWorld.h"

#include "platform/physics/BulletTags.h"

namespace gh {

void DynamicsWorld::updateAabbs() {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* obj = m_collisionObjects[i];
        if (obj->getUserIndex() == BulletTags::ColliderObject || !obj->isActive()) continue;
        updateSingleAabb(obj);
    }
}

}  // namespace gh
