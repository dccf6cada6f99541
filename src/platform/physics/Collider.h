#pragma once
// Base of the collider shapes: trigger switch, offset, surface, and its place in the physics world.
// A collider belongs to the nearest RigidBody up its object's hierarchy; with none it is static
// and stays where it was when it was enabled (give moving things a kinematic body).
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>

#include "platform/core/Component.h"

class btCollisionShape;
class btCollisionObject;

namespace gh {

class Physics;
class RigidBody;

class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 center{0.0f};  // offset of the shape in the object's local space
    float friction = 0.6f;
    float bounciness = 0.0f;
    // Met only by the cameras' view casts: a shape that hides the truck from a camera (a tree's
    // crown, a roof's eaves) without blocking the truck. It stays where it was enabled, touches
    // nothing and is no part of the simulation.
    bool viewOnly = false;
    // A trigger that senses one kind of thing only: with a tag here it meets nothing but colliders
    // of objects so tagged (or on a body whose object is), and the rest never pair with it.
    std::string meetsTag;

    void reflect(Reflect& r) override;
    void onEnable() override;
    void onDisable() override;
    ~Collider() override;

    // The body whose object also receives this collider's calls; null for a static collider.
    RigidBody* attachedRigidbody() const { return body_; }
    // In the physics world right now (enabled, active, a physics service installed).
    bool inWorld() const { return physics_ != nullptr; }
    // Re-reads size fields and the pose after they were changed at run time.
    void refreshShape();

    // Bullet shape in the object's frame, the given scale baked in; null when there is nothing to make.
    virtual btCollisionShape* createShape(const glm::vec3& scale) = 0;
    // Shapes Bullet can only use standing still (triangle meshes, planes).
    virtual bool staticOnly() const { return false; }

private:
    friend class Physics;
    friend class ContactTracker;
    friend class RigidBody;
    Physics* physics_ = nullptr;
    RigidBody* body_ = nullptr;           // owner for calls (set for triggers on bodies too)
    bool inCompound_ = false;             // part of body_'s shape, not an object of its own
    bool inView_ = false;                 // object_ is in the view blockers' world
    btCollisionShape* shape_ = nullptr;
    btCollisionObject* object_ = nullptr;  // standalone: static or trigger
    uint32_t id_ = 0;                      // registration order, for a deterministic call order
};

}  // namespace gh
