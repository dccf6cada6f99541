#pragma once
// A body moved by physics (or, kinematic, by its Transform) made of the colliders below it.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/Component.h"

class btRigidBody;
class btCompoundShape;
class btCollisionShape;

namespace gh {

class Collider;
class Physics;

class RigidBody : public Component {
    GH_COMPONENT(RigidBody)
public:
    float mass = 1.0f;          // kg
    float drag = 0.0f;          // per second, like air resistance
    float angularDrag = 0.05f;  // per second
    bool useGravity = true;
    // Follows its Transform and is not moved by forces; switching it on stops the body where it is.
    bool isKinematic = false;
    bool freezePositionX = false, freezePositionY = false, freezePositionZ = false;
    bool freezeRotationX = false, freezeRotationY = false, freezeRotationZ = false;
    glm::vec3 centerOfMass{0.0f};  // local offset from the object's origin
    bool neverSleep = false;

    ~RigidBody() override;
    void reflect(Reflect& r) override;
    void onEnable() override;
    void onDisable() override;

    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;  // radians per second, world axes
    void setAngularVelocity(const glm::vec3& w);
    // Newtons, applied over the next physics step only.
    void addForce(const glm::vec3& force);
    void addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint);
    void addTorque(const glm::vec3& torque);
    // N·s, changes the velocity at once.
    void addImpulse(const glm::vec3& impulse);
    void addImpulseAtPosition(const glm::vec3& impulse, const glm::vec3& worldPoint);
    void setFreezeRotation(bool on);
    bool isSleeping() const;
    void wakeUp();
    // The velocity at the start of the latest step (what collision calls compare).
    glm::vec3 velocityBeforeStep() const { return velocityBeforeStep_; }
    const std::vector<Collider*>& colliders() const { return colliders_; }

    // For the engine's own packages (vehicle): the Bullet body, null while not in the world.
    btRigidBody* bulletBody() const { return body_; }

private:
    friend class Physics;
    struct Applied {
        float mass = -1.0f, drag = -1.0f, angularDrag = -1.0f;
        bool useGravity = false, kinematic = false, neverSleep = false;
        unsigned freeze = 0;
    };
    unsigned freezeBits() const;
    bool settingsChanged() const;
    void applySettings();
    void rebuildShape();
    void create();
    void destroy();
    void insert();
    void remove();
    void placeFromTransform();
    void preStep();
    void postStep();

    Physics* physics_ = nullptr;
    btRigidBody* body_ = nullptr;
    btCompoundShape* compound_ = nullptr;
    btCollisionShape* empty_ = nullptr;  // stands in while no collider is attached
    std::vector<Collider*> colliders_;
    Applied applied_;
    glm::vec3 pendingForce_{0.0f}, pendingTorque_{0.0f};
    glm::vec3 syncedPosition_{0.0f};
    glm::quat syncedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 velocityBeforeStep_{0.0f};
};

}  // namespace gh
