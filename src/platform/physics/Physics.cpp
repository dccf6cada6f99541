/*
 * Keeps a scene's colliders and bodies in a Bullet world, steps it and casts through it. Adding a
 * collider or body only queues it; flushPending(), which the step and the casts call first, makes
 * the Bullet objects, bodies before colliders. A solid collider with a usable body above it
 * becomes part of that body's compound shape, while others get an object of their own, in the main
 * world or in the view world. After Bullet's step the bodies and listeners have their turn, and
 * contact calls to components come last.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/core/Engine.h"
#include "platform/physics/BulletTags.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsStepListener.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace gh {

namespace {

// World pose of a standalone collider's shape: the object's position and rotation, offset by center.
btTransform standalonePose(const Collider& c) {
    const Transform& t = c.transform();
    const glm::quat rot = t.rotation();
    // The absolute scale matches the one makeStandalone() gives to createShape(), so mirroring
    // does not flip the offset: scale -2 with center 1 gives 2.
    const glm::vec3 origin = t.position() + rot * (glm::abs(t.lossyScale()) * c.center);
    return btTransform(toBt(rot), toBt(origin));
}

// The closest hit, remembering which child of a body's compound shape it was.
struct ClosestHit : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    int childIndex = 0;
    bool staticOnly = false;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (staticOnly) {
            const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            // Static: no body of its own, and not a kinematic one either (a stopped truck).
            if (!obj->isStaticObject() || obj->isKinematicObject()) return false;
        }
        return ClosestRayResultCallback::needsCollision(proxy);
    }
    // For a compound shape Bullet passes the child's index in m_triangleIndex. Hits arrive here
    // only when no farther than the closest so far, so the last index stored belongs to the hit
    // that is kept.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        childIndex = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }
};

// The first static object a swept ball meets on its way: no bodies, no triggers, and nothing it
// starts inside (that is no wall between its start and its end).
struct ClosestStaticSweep : btCollisionWorld::ClosestConvexResultCallback {
    using ClosestConvexResultCallback::ClosestConvexResultCallback;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!obj->isStaticObject() || obj->isKinematicObject()) return false;
        return ClosestConvexResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        // Returning the unchanged fraction records nothing and lets the sweep go on. The limit is
        // relative to the sweep's length: over 10 m it skips hits within 1 mm of the start.
        if (r.m_hitFraction <= btScalar(1e-4)) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }
};

// Sweeps the ball through one world; keeps the hit when it is nearer than the one in `hit`.
bool sweepBall(const btCollisionWorld& world, const btSphereShape& ball, const btVector3& from, const btVector3& to,
               float maxDistance, RaycastHit& hit, bool haveHit) {
    ClosestStaticSweep cb(from, to);
    cb.m_collisionFilterMask = BulletTags::SolidMask;
    world.convexSweepTest(&ball, btTransform(btQuaternion::getIdentity(), from),
                          btTransform(btQuaternion::getIdentity(), to), cb);
    // hit.distance is read only when an earlier sweep filled it. A tie keeps the earlier hit, and
    // a miss leaves `hit` untouched.
    if (!cb.hasHit() || (haveHit && cb.m_closestHitFraction * maxDistance >= hit.distance)) return false;
    hit.point = toGlm(cb.m_hitPointWorld);
    hit.normal = toGlm(cb.m_hitNormalWorld);
    hit.distance = cb.m_closestHitFraction * maxDistance;
    const btCollisionObject* obj = cb.m_hitCollisionObject;
    hit.collider = obj->getUserIndex() == BulletTags::ColliderObject ? static_cast<Collider*>(obj->getUserPointer())
                                                                     : nullptr;
    return true;
}

}  // namespace

Physics::Physics() : world_(std::make_unique<World>()) { setGravity(gravity_); }

// Each removal erases its own list entry, which is what ends the loops. With the colliders gone
// first, removing a body finds none to place again.
Physics::~Physics() {
    // Components may outlive the service (it was replaced): cut them loose first.
    while (!colliders_.empty()) removeCollider(*colliders_.back());
    while (!bodies_.empty()) removeBody(*bodies_.back());
}

float Physics::stepSeconds() const { return float(Time::toSeconds(Time::FixedStepTicks)); }

btDiscreteDynamicsWorld& Physics::bulletWorld() const { return world_->world; }

void Physics::setGravity(const glm::vec3& g) {
    // Kept here too because resetWorldIfEmpty() has to hand it to a new Bullet world.
    gravity_ = g;
    world_->world.setGravity(toBt(g));
    for (RigidBody* b : bodies_) b->applySettings();
}

// Listeners are called in the order they were added; adding one twice changes nothing.
void Physics::addStepListener(PhysicsStepListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void Physics::removeStepListener(PhysicsStepListener& listener) {
    std::erase(listeners_, &listener);
    resetWorldIfEmpty();
}

// ---- the step --------------------------------------------------------------------------

void Physics::fixedStep(Engine& engine) {
    const float dt = stepSeconds();
    flushPending();
    // By index throughout: listeners and calls may add or remove bodies.
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->preStep();
    moveTriggers();
    for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->beforeStep(dt);
    // With zero substeps Bullet takes exactly one step of dt and carries no leftover time into the
    // next call.
    world_->world.stepSimulation(dt, 0, dt);
    ++steps_;
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->postStep();
    for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->afterStep(dt);
    // All pairs are gathered before the first call goes out, since a call may remove objects that
    // the manifolds refer to.
    world_->contacts.collect(world_->dispatcher);
    world_->contacts.deliver();
}

void Physics::moveTriggers() {
    for (Collider* c : triggers_) {
        if (!c->object_) continue;
        const btTransform pose = standalonePose(*c);
        // One standing still keeps its box: the broadphase then files it with the static ones.
        if (pose == c->object_->getWorldTransform()) continue;
        c->object_->setWorldTransform(pose);
        // DynamicsWorld::updateAabbs() passes over collider objects, so without this the
        // broadphase would keep the old box.
        world_->world.updateSingleAabb(c->object_);
    }
}

bool Physics::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit) {
    return cast(origin, direction, maxDistance, false, hit);
}

bool Physics::raycastStatic(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit) {
    return cast(origin, direction, maxDistance, true, hit);
}

bool Physics::sphereCastView(const glm::vec3& origin, const glm::vec3& direction, float radius, float maxDistance,
                             RaycastHit& hit) {
    flushPending();
    const float len = glm::length(direction);
    if (len < 1e-6f || maxDistance <= 0.0f || radius <= 0.0f) return false;
    const btSphereShape ball(radius);
    const btVector3 from = toBt(origin), to = toBt(origin + direction / len * maxDistance);
    const bool inWorld = sweepBall(world_->world, ball, from, to, maxDistance, hit, false);
    // The second sweep overwrites `hit` only when nearer. With a wall at 6 a view blocker at 4
    // wins; one at 8 leaves the wall's hit in place, and inWorld still makes the result true.
    return sweepBall(world_->view, ball, from, to, maxDistance, hit, inWorld) || inWorld;
}

bool Physics::cast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, bool staticOnly,
                   RaycastHit& hit) {
    flushPending();
    const float len = glm::length(direction);
    // The direction may have any length, because it is divided by len below: (0, 0, 2) with
    // maxDistance 10 ends 10 along z. One close to zero cannot be normalized and counts as a miss.
    if (len < 1e-6f || maxDistance <= 0.0f) return false;
    const btVector3 from = toBt(origin), to = toBt(origin + direction / len * maxDistance);
    ClosestHit cb(from, to);
    cb.m_collisionFilterMask = BulletTags::SolidMask;
    // Bullet's quicker cast against convex shapes can meet a box's face plane well outside the
    // face (a camera over a mesa saw it in the way of a truck 2 m past its edge).
    cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    cb.staticOnly = staticOnly;
    world_->world.rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    hit.point = toGlm(cb.m_hitPointWorld);
    hit.normal = toGlm(cb.m_hitNormalWorld);
    // The fraction runs along the segment from start to end: 0.25 of a 40 m cast is 10 m.
    hit.distance = cb.m_closestHitFraction * maxDistance;
    const btCollisionObject* obj = cb.m_collisionObject;
    hit.collider = nullptr;
    if (obj->getUserIndex() == BulletTags::ColliderObject) hit.collider = static_cast<Collider*>(obj->getUserPointer());
    else if (obj->getUserIndex() == BulletTags::BodyObject) {
        const auto& list = static_cast<RigidBody*>(obj->getUserPointer())->colliders();
        const int child = cb.childIndex;
        // The child index is used as a position in colliders(), so the compound's children must
        // keep that order. An index outside the list falls back to the first collider.
        if (!list.empty()) hit.collider = child >= 0 && size_t(child) < list.size() ? list[size_t(child)] : list.front();
    }
    return true;
}

// ---- membership ------------------------------------------------------------------------

RigidBody* Physics::bodyFor(const Collider& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent())
        for (auto& comp : t->gameObject().components())
            if (auto* b = componentCast<RigidBody>(comp.get()); b && b->physics_ == this && b->body_) return b;
    return nullptr;
}

void Physics::addCollider(Collider& c) {
    if (c.physics_) return;
    c.physics_ = this;
    // Every entry gets a new, higher id, also the one made by refreshShape(), so a refreshed
    // collider moves to the end of the order.
    c.id_ = nextId_++;
    colliders_.push_back(&c);
    pendingColliders_.push_back(&c);
}

void Physics::addBody(RigidBody& b) {
    if (b.physics_) return;
    b.physics_ = this;
    bodies_.push_back(&b);
    pendingBodies_.push_back(&b);
}

// The sizes are read again each round, so an entry appended during a loop is still handled before
// its list is cleared.
void Physics::flushPending() {
    // Bodies first, so colliders arriving with them go straight into them.
    for (size_t i = 0; i < pendingBodies_.size(); ++i) {
        RigidBody& b = *pendingBodies_[i];
        b.create();
        adoptColliders(b);
    }
    pendingBodies_.clear();
    for (size_t i = 0; i < pendingColliders_.size(); ++i) placeCollider(*pendingColliders_[i]);
    pendingColliders_.clear();
}

void Physics::adoptColliders(RigidBody& b) {
    // Colliders already placed whose nearest body is now this one move into it.
    for (Collider* c : colliders_) {
        // Passes over colliders this body already has, shapes that cannot move, and colliders not
        // placed yet, whose turn comes later in flushPending().
        if (c->body_ == &b || c->staticOnly() || (!c->shape_ && !c->object_ && !c->inCompound_)) continue;
        if (bodyFor(*c) != &b) continue;
        unplaceCollider(*c);
        placeCollider(*c);
    }
}

void Physics::placeCollider(Collider& c) {
    world_->contacts.collidersChanged();
    RigidBody* b = c.viewOnly ? nullptr : bodyFor(c);
    if (b && c.staticOnly()) {
        c.engine().log().warning(c.gameObject().name + ": " + c.typeName() +
                                 " cannot move with a RigidBody; it stays where it is");
        b = nullptr;
    }
    c.body_ = b;
    // Solid shapes merge into the body's compound, and the list must hold the collider before the
    // shape is rebuilt. A trigger keeps body_ for its calls but gets its own object, which
    // moveTriggers() carries along.
    if (b && !c.isTrigger) {
        c.inCompound_ = true;
        b->colliders_.push_back(&c);
        b->rebuildShape();
        return;
    }
    makeStandalone(c);
}

void Physics::makeStandalone(Collider& c) {
    c.shape_ = c.createShape(glm::abs(c.transform().lossyScale()));
    // Without a shape the collider stays registered but has no Bullet object, so nothing meets it.
    if (!c.shape_) return;
    auto* obj = new btCollisionObject();
    obj->setCollisionShape(c.shape_);
    obj->setWorldTransform(standalonePose(c));
    // Pointer and index belong together: casts and PairFilter read the index to know what the
    // pointer may be cast to.
    obj->setUserPointer(&c);
    obj->setUserIndex(BulletTags::ColliderObject);
    obj->setUserIndex2(BulletTags::WholeObject);
    obj->setFriction(c.friction);
    obj->setRestitution(c.bounciness);
    c.object_ = obj;
    c.inView_ = c.viewOnly;
    if (c.viewOnly) {
        // ClosestStaticSweep accepts only objects flagged static. fixedStep() steps the other
        // world, so this shape blocks views without pushing anything.
        obj->setCollisionFlags(obj->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
        world_->view.addCollisionObject(obj);
    } else if (c.isTrigger) {
        // Overlaps still produce contacts for the ContactTracker, but the solver does not push
        // anything apart.
        obj->setCollisionFlags(obj->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world_->world.addCollisionObject(obj, BulletTags::TriggerGroup, BulletTags::TriggerMask);
        triggers_.push_back(&c);
    } else {
        obj->setCollisionFlags(obj->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
        world_->world.addCollisionObject(obj, BulletTags::StaticGroup, BulletTags::StaticMask);
    }
}

// Undoes placeCollider() and leaves the registration alone. A collider still pending has nothing
// to take out. The shape is deleted only after the compound or object using it has let go, and
// body_ is cleared last because the compound branch needs it.
void Physics::unplaceCollider(Collider& c) {
    world_->contacts.forget(c);
    if (c.inCompound_) {
        c.inCompound_ = false;
        std::erase(c.body_->colliders_, &c);
        c.body_->rebuildShape();  // before the shape goes: the compound still points at it
    } else if (c.object_) {
        (c.inView_ ? world_->view : static_cast<btCollisionWorld&>(world_->world)).removeCollisionObject(c.object_);
        delete c.object_;
        c.object_ = nullptr;
    }
    std::erase(triggers_, &c);
    delete c.shape_;
    c.shape_ = nullptr;
    c.body_ = nullptr;
}

void Physics::removeCollider(Collider& c) {
    // Makes a second removal harmless, as when a disabled collider is later destroyed.
    if (c.physics_ != this) return;
    // A leftover entry would make the next flush place a collider that has already left.
    std::erase(pendingColliders_, &c);
    unplaceCollider(c);
    std::erase(colliders_, &c);
    c.physics_ = nullptr;
    resetWorldIfEmpty();
}

void Physics::removeBody(RigidBody& b) {
    if (b.physics_ != this) return;
    std::erase(pendingBodies_, &b);
    // Its colliders fall back to the next body up, or become static.
    std::vector<Collider*> orphans;
    // Listed before any is taken out, because unplaceCollider() clears the body_ that identifies
    // them.
    for (Collider* c : colliders_)
        if (c->body_ == &b) orphans.push_back(c);
    for (Collider* c : orphans) unplaceCollider(*c);
    if (b.body_) b.destroy();
    std::erase(bodies_, &b);
    // Cleared before the orphans are placed, so bodyFor() cannot choose this body again.
    b.physics_ = nullptr;
    for (Collider* c : orphans) placeCollider(*c);
    resetWorldIfEmpty();
}

// Starts over with a new Bullet world once nothing uses the old one. A registered listener or a
// remaining Bullet object keeps it, and each later removal tries again.
void Physics::resetWorldIfEmpty() {
    if (!colliders_.empty() || !bodies_.empty() || !listeners_.empty()) return;
    if (world_->world.getNumCollisionObjects() > 0 || world_->view.getNumCollisionObjects() > 0) return;
    world_ = std::make_unique<World>();
    // A new world starts with Bullet's default gravity, so the kept value is set again.
    world_->world.setGravity(toBt(gravity_));
}

}  // namespace gh
