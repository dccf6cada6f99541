/*
 * Keeps one Bullet rigid body in step with a game object's Transform and the component's public
 * fields. Before a step, preStep pushes changed settings, a moved Transform and the gathered
 * forces into Bullet; after it, postStep writes the simulated pose back. Two records make this
 * work: the settings last applied, and the pose last synced, which tells a move by game code from
 * one by physics. Attached colliders are baked into a single shape placed around the centre of
 * mass, so each pose crossing between the two sides is shifted by centerOfMass.
 */
#include "platform/physics/RigidBody.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/BulletTags.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace gh {

namespace {

// Bullet takes zero mass to mean immovable, so a dynamic body with mass 0 is given 0.001 instead.
constexpr float MinMass = 0.001f;
constexpr unsigned RotationBits = 7u << 3;  // freezeRotationX/Y/Z in freezeBits()

// Drag per second as Bullet's damping: the share of velocity lost in one second.
float dampingOf(float perSecond) { return std::clamp(1.0f - std::exp(-std::max(0.0f, perSecond)), 0.0f, 0.999f); }

// activate(true) without the call when it would change nothing (awake, never sleeping).
void wake(btRigidBody& b) {
    // An awake body that has begun counting down to sleep is still activated, because that resets
    // its timer.
    const int state = b.getActivationState();
    const bool awake = state == ACTIVE_TAG || state == DISABLE_DEACTIVATION || state == DISABLE_SIMULATION;
    if (!awake || b.getDeactivationTime() != 0.0f) b.activate(true);
}

bool isIdentity(const btTransform& t) {
    return t.getOrigin().fuzzyZero() && t.getRotation().getAngle() < 1e-6f;
}

}  // namespace

RigidBody::~RigidBody() {
    if (physics_) physics_->removeBody(*this);
}

void RigidBody::reflect(Reflect& r) {
    r.field("mass", mass);
    r.field("drag", drag);
    r.field("angularDrag", angularDrag);
    r.field("useGravity", useGravity);
    r.field("isKinematic", isKinematic);
    r.field("freezePositionX", freezePositionX);
    r.field("freezePositionY", freezePositionY);
    r.field("freezePositionZ", freezePositionZ);
    r.field("freezeRotationX", freezeRotationX);
    r.field("freezeRotationY", freezeRotationY);
    r.field("freezeRotationZ", freezeRotationZ);
    r.field("centerOfMass", centerOfMass);
    r.field("neverSleep", neverSleep);
}

// Without a Physics service nothing is registered: body_ stays null, velocities read as zero, and
// setters and impulses do nothing.
void RigidBody::onEnable() {
    if (Physics* p = engine().findService<Physics>()) p->addBody(*this);
}

void RigidBody::onDisable() {
    if (physics_) physics_->removeBody(*this);
}

// ---- Bullet body -----------------------------------------------------------------------

void RigidBody::create() {
    compound_ = new btCompoundShape();
    empty_ = new btEmptyShape();
    btRigidBody::btRigidBodyConstructionInfo info(std::max(mass, MinMass), nullptr, empty_);
    body_ = new btRigidBody(info);
    body_->setUserPointer(this);
    body_->setUserIndex(BulletTags::BodyObject);
    body_->setUserIndex2(BulletTags::WholeObject);
    // Stops the world from overwriting the body's gravity when it is added, so useGravity can
    // decide per body in applySettings.
    body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    placeFromTransform();
    // Must come before insert, which picks the collision group from applied_.kinematic.
    applySettings();
    insert();
}

// The body leaves the world before it is deleted, and the shapes go after the body that points to
// them. Deleting the compound does not delete its children; those shapes are held by the
// colliders.
void RigidBody::destroy() {
    remove();
    delete body_;
    delete compound_;
    delete empty_;
    body_ = nullptr;
    compound_ = nullptr;
    empty_ = nullptr;
    applied_ = Applied{};
}

void RigidBody::insert() {
    btDiscreteDynamicsWorld& w = physics_->bulletWorld();
    if (applied_.kinematic) w.addRigidBody(body_, BulletTags::KinematicGroup, BulletTags::KinematicMask);
    else w.addRigidBody(body_, BulletTags::DynamicGroup, BulletTags::DynamicMask);
}

void RigidBody::remove() { physics_->bulletWorld().removeRigidBody(body_); }

// Bullet's origin is the centre of mass, not the object's origin: an unrotated object at (0, 2, 0)
// with centerOfMass (0, -0.5, 0) is placed at (0, 1.5, 0). Setting the interpolation pose as well
// keeps the jump from being read as motion when Bullet derives a kinematic velocity.
void RigidBody::placeFromTransform() {
    const Transform& t = transform();
    syncedPosition_ = t.position();
    syncedRotation_ = t.rotation();
    const btTransform pose(toBt(syncedRotation_), toBt(syncedPosition_ + syncedRotation_ * centerOfMass));
    body_->setWorldTransform(pose);
    body_->setInterpolationWorldTransform(pose);
}

// The body is out of the world while its shape changes, so no step or query meets a deleted shape
// and the broadphase box is made anew on insert. The old children are detached first because their
// shapes are deleted in the loop.
void RigidBody::rebuildShape() {
    if (!body_) return;
    remove();
    while (compound_->getNumChildShapes() > 0) compound_->removeChildShapeByIndex(compound_->getNumChildShapes() - 1);
    // Child poses relative to this body's frame (position and rotation, no scale), scale baked in.
    const glm::mat4 bodyInverse =
        glm::inverse(glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation()));
    for (Collider* c : colliders_) {
        const glm::mat4 rel = bodyInverse * c->transform().localToWorld();
        const glm::vec3 scale(glm::length(glm::vec3(rel[0])), glm::length(glm::vec3(rel[1])), glm::length(glm::vec3(rel[2])));
        const glm::mat3 rot(glm::vec3(rel[0]) / scale.x, glm::vec3(rel[1]) / scale.y, glm::vec3(rel[2]) / scale.z);
        // With the collider 1 above the body, scale 2, center.y 0.5 and centerOfMass.y 0.5, the
        // child sits at 1 + 2 * 0.5 - 0.5 = 1.5.
        const glm::vec3 origin = glm::vec3(rel[3]) + rot * (scale * c->center) - centerOfMass;
        delete c->shape_;
        c->shape_ = c->createShape(scale);
        // A collider that yields no shape still takes a slot, so child i of the compound matches
        // colliders_[i].
        btCollisionShape* shape = c->shape_ ? c->shape_ : empty_;
        compound_->addChildShape(btTransform(toBt(glm::quat_cast(rot)), toBt(origin)), shape);
    }
    // One collider right on the centre of mass needs no compound around it (zombies): cheaper.
    btCollisionShape* shape = compound_;
    if (colliders_.empty()) shape = empty_;
    else if (colliders_.size() == 1 && colliders_[0]->shape_ && isIdentity(compound_->getChildTransform(0)))
        shape = colliders_[0]->shape_;
    body_->setCollisionShape(shape);
    // Goes by the number of colliders, not the shape in use: a single off-centre collider sits in
    // a compound yet still counts as WholeObject.
    body_->setUserIndex2(colliders_.size() > 1 ? BulletTags::SplitObject : BulletTags::WholeObject);
    // Friction and restitution are set for the whole body, so the first collider's values stand
    // for all of them.
    if (!colliders_.empty()) {
        body_->setFriction(colliders_.front()->friction);
        body_->setRestitution(colliders_.front()->bounciness);
    }
    applied_.mass = -1.0f;  // inertia follows the new shape
    applySettings();
    insert();
}

// Position axes take bits 0 to 2 and rotation axes bits 3 to 5. All rotations frozen gives 8 + 16
// + 32 = 56, which equals RotationBits; X and Y alone give 24, so the body still turns.
unsigned RigidBody::freezeBits() const {
    return unsigned(freezePositionX) | unsigned(freezePositionY) << 1 | unsigned(freezePositionZ) << 2 |
           unsigned(freezeRotationX) << 3 | unsigned(freezeRotationY) << 4 | unsigned(freezeRotationZ) << 5;
}

bool RigidBody::settingsChanged() const {
    return applied_.mass != mass || applied_.drag != drag || applied_.angularDrag != angularDrag ||
           applied_.useGravity != useGravity || applied_.kinematic != isKinematic ||
           applied_.neverSleep != neverSleep || applied_.freeze != freezeBits();
}

void RigidBody::applySettings() {
    if (!body_) return;
    int flags = body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (isKinematic) {
        body_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body_->setMassProps(0.0f, btVector3(0, 0, 0));
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
        body_->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body_->setCollisionFlags(flags);
        const float m = std::max(mass, MinMass);
        btVector3 inertia(0, 0, 0);
        body_->getCollisionShape()->calculateLocalInertia(m, inertia);
        // No collider means no volume to work inertia out from, and Bullet reads zero inertia as
        // unable to turn. A 10 kg body gets 1 on each axis.
        if (colliders_.empty()) inertia = btVector3(1, 1, 1) * (0.1f * m);
        body_->setMassProps(m, inertia);
        body_->forceActivationState(neverSleep ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    }
    body_->updateInertiaTensor();
    // A drag of 1 becomes 1 - e^-1, about 0.63 of the velocity lost per second. A drag of 10 hits
    // the 0.999 cap, and negative drag counts as 0.
    body_->setDamping(dampingOf(drag), dampingOf(angularDrag));
    body_->setGravity(useGravity ? toBt(physics_->gravity()) : btVector3(0, 0, 0));
    body_->setLinearFactor(btVector3(!freezePositionX, !freezePositionY, !freezePositionZ));
    body_->setAngularFactor(btVector3(!freezeRotationX, !freezeRotationY, !freezeRotationZ));
    // One that cannot turn has no spin for a gyroscopic term to work on.
    const int gyro = BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    const bool turns = (freezeBits() & RotationBits) != RotationBits;
    body_->setFlags(turns ? body_->getFlags() | gyro : body_->getFlags() & ~gyro);
    // Records the raw fields, not the clamped ones; otherwise a mass of 0 would differ from the
    // record at each check and be applied again every step.
    applied_ = Applied{mass, drag, angularDrag, useGravity, isKinematic, neverSleep, freezeBits()};
}

// ---- each step -------------------------------------------------------------------------

void RigidBody::preStep() {
    if (settingsChanged()) {
        // Read before applySettings overwrites applied_.kinematic. The collision group is fixed on
        // insertion, so changing kind means leaving the world and entering it again.
        const bool regroup = applied_.kinematic != isKinematic;
        if (regroup) remove();
        applySettings();
        if (regroup) {
            placeFromTransform();
            insert();
        }
    }
    const Transform& t = gameObject().transform();
    if (isKinematic) {
        // Bullet works out the kinematic velocity from the last pose to this one.
        body_->setWorldTransform(btTransform(toBt(t.rotation()), toBt(t.position() + t.rotation() * centerOfMass)));
        // Forces gathered while kinematic are dropped, so they do not burst out when the body
        // turns dynamic.
        velocityBeforeStep_ = glm::vec3(0.0f);
        pendingForce_ = pendingTorque_ = glm::vec3(0.0f);
        return;
    }
    // A root object's local pose is its world pose: no need to walk up for it.
    const bool moved = t.parent() ? t.position() != syncedPosition_ || t.rotation() != syncedRotation_
                                  : t.localPosition() != syncedPosition_ || t.localRotation() != syncedRotation_;
    // Exact comparison works because postStep stores the very values the Transform holds, so
    // physics' own moves never look like teleports.
    if (moved) {
        // Moved by game code: a teleport that keeps the velocity.
        placeFromTransform();
        body_->activate(true);
    }
    if (pendingForce_ != glm::vec3(0.0f) || pendingTorque_ != glm::vec3(0.0f)) {
        // Applying a force does not wake a sleeping Bullet body, so it has to be woken first.
        wake(*body_);
        body_->applyCentralForce(toBt(pendingForce_));
        if (pendingTorque_ != glm::vec3(0.0f)) body_->applyTorque(toBt(pendingTorque_));
        pendingForce_ = pendingTorque_ = glm::vec3(0.0f);
    }
    // Forces are only totalled so far, so this velocity excludes the coming step's forces and
    // gravity.
    velocityBeforeStep_ = toGlm(body_->getLinearVelocity());
}

void RigidBody::postStep() {
    // A kinematic body is led by its Transform, and a sleeping one has not moved, so neither is
    // written back.
    if (isKinematic || !body_->isActive()) return;
    const btTransform& pose = body_->getWorldTransform();
    Transform& t = gameObject().transform();
    // With every rotation frozen (zombies) the turn cannot change: skip rebuilding it.
    const bool turns = (applied_.freeze & RotationBits) != RotationBits;
    const glm::quat rot = turns ? toGlm(pose.getRotation()) : syncedRotation_;
    const glm::vec3 origin = toGlm(pose.getOrigin());
    // Undoes the shift made in placeFromTransform.
    const glm::vec3 pos = centerOfMass == glm::vec3(0.0f) ? origin : origin - rot * centerOfMass;
    if (!t.parent()) {
        // A root object keeps exactly what it is given: nothing to read back.
        syncedPosition_ = pos;
        t.setLocalPosition(pos);
        if (turns) {
            syncedRotation_ = rot;
            t.setLocalRotation(rot);
        }
        return;
    }
    t.setPosition(pos);
    if (turns) t.setRotation(rot);
    // Read back: under a parent the stored values differ in the last bits from what was set.
    syncedPosition_ = t.position();
    syncedRotation_ = t.rotation();
}

// ---- game-facing -----------------------------------------------------------------------

glm::vec3 RigidBody::velocity() const { return body_ ? toGlm(body_->getLinearVelocity()) : glm::vec3(0.0f); }

// Dropped when there is no body yet or it is kinematic, unlike addForce, which keeps its sum until
// the next preStep.
void RigidBody::setVelocity(const glm::vec3& v) {
    if (!body_ || isKinematic) return;
    body_->activate(true);
    body_->setLinearVelocity(toBt(v));
}

glm::vec3 RigidBody::angularVelocity() const { return body_ ? toGlm(body_->getAngularVelocity()) : glm::vec3(0.0f); }

void RigidBody::setAngularVelocity(const glm::vec3& w) {
    if (!body_ || isKinematic) return;
    body_->activate(true);
    body_->setAngularVelocity(toBt(w));
}

void RigidBody::addForce(const glm::vec3& force) { pendingForce_ += force; }

void RigidBody::addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint) {
    pendingForce_ += force;
    const glm::vec3 com = transform().position() + transform().rotation() * centerOfMass;
    // Lever arm cross force: 10 N along +z applied 2 m out along +x gives a torque of -20 N·m
    // about y.
    pendingTorque_ += glm::cross(worldPoint - com, force);
}

void RigidBody::addTorque(const glm::vec3& torque) { pendingTorque_ += torque; }

void RigidBody::addImpulse(const glm::vec3& impulse) {
    if (!body_ || isKinematic) return;
    body_->activate(true);
    body_->applyCentralImpulse(toBt(impulse));
}

void RigidBody::addImpulseAtPosition(const glm::vec3& impulse, const glm::vec3& worldPoint) {
    if (!body_ || isKinematic) return;
    body_->activate(true);
    // Bullet wants the point relative to the centre of mass, taken here from the body's own pose
    // rather than the Transform.
    body_->applyImpulse(toBt(impulse), toBt(worldPoint) - body_->getCenterOfMassPosition());
}

// Only sets the fields; Bullet learns of it at the next preStep, through settingsChanged.
void RigidBody::setFreezeRotation(bool on) { freezeRotationX = freezeRotationY = freezeRotationZ = on; }

bool RigidBody::isSleeping() const { return body_ && !body_->isActive(); }

void RigidBody::wakeUp() {
    if (body_) body_->activate(true);
}

}  // namespace gh
