#pragma once
// The physics service: a Bullet world stepped at a fixed 1/60 s of game time, with collision and
// trigger calls dispatched after each step. The world starts afresh whenever it empties (scene loads).
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/core/Service.h"

class btDiscreteDynamicsWorld;

namespace gh {

class Collider;
class RigidBody;
class PhysicsStepListener;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
};

class Physics : public Service {
public:
    static constexpr ServiceSlot Slot = ServiceSlot::Physics;

    Physics();
    ~Physics() override;

    void fixedStep(Engine& engine) override;

    void setGravity(const glm::vec3& g);
    glm::vec3 gravity() const { return gravity_; }
    float stepSeconds() const;
    int64_t stepCount() const { return steps_; }

    // The nearest non-trigger collider along the ray, within maxDistance.
    bool raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit);
    // The same, seeing only static colliders (walls, ground, props): no bodies, moving or not.
    bool raycastStatic(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit);
    // A ball of `radius` swept from origin: the first static collider or view blocker it meets
    // within maxDistance (what a camera's view of the truck must not pass through). The hit's
    // distance is how far the ball's centre got.
    bool sphereCastView(const glm::vec3& origin, const glm::vec3& direction, float radius, float maxDistance,
                        RaycastHit& hit);

    void addStepListener(PhysicsStepListener& listener);
    void removeStepListener(PhysicsStepListener& listener);

    // Components entering the world take their place at the next step (or now, through this),
    // so fields set right after adding a component count.
    void flushPending();

    // Called by the components as they enter and leave the world.
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void addBody(RigidBody& b);
    void removeBody(RigidBody& b);

    // For the engine's own packages (vehicle).
    btDiscreteDynamicsWorld& bulletWorld() const;

private:
    struct World;
    bool cast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, bool staticOnly,
              RaycastHit& hit);
    void placeCollider(Collider& c);
    void unplaceCollider(Collider& c);
    void adoptColliders(RigidBody& b);
    void makeStandalone(Collider& c);
    RigidBody* bodyFor(const Collider& c) const;
    void moveTriggers();
    // A world left with nothing in it (the scene went) starts again fresh.
    void resetWorldIfEmpty();

    std::unique_ptr<World> world_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    std::vector<Collider*> colliders_;
    std::vector<RigidBody*> bodies_;
    std::vector<Collider*> triggers_;
    std::vector<Collider*> pendingColliders_;
    std::vector<RigidBody*> pendingBodies_;
    std::vector<PhysicsStepListener*> listeners_;
    uint32_t nextId_ = 1;
    int64_t steps_ = 0;
};

}  // namespace gh
