#pragma once
// The Bullet objects behind the physics service (internal: included only by physics sources).
#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/ContactTracker.h"
#include "platform/physics/DynamicsWorld.h"
#include "platform/physics/PairFilter.h"
#include "platform/physics/Physics.h"

namespace gh {

struct Physics::World {
    World() { broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter); }

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    PairFilter pairFilter;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    ContactTracker contacts;
    // View blockers live apart, so nothing of the simulation ever meets them.
    btCollisionDispatcher viewDispatcher{&config};
    btDbvtBroadphase viewBroadphase;
    btCollisionWorld view{&viewDispatcher, &viewBroadphase, &config};
};

inline btVector3 toBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Bullet takes w last, glm's constructor takes it first.
inline btQuaternion toBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

}  // namespace gh
