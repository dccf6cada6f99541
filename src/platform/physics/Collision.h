#pragma once
// What a collision call tells a component about the other party. Exit calls name the other
// party only: no contacts, no velocity, no impulse.
#include <glm/vec3.hpp>
#include <vector>

#include "platform/physics/ContactPoint.h"

namespace gh {

class Collider;
class GameObject;
class RigidBody;

struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // its object (tag and layer say what it is)
    RigidBody* rigidbody = nullptr;    // the body it belongs to, or null for a static collider
    std::vector<ContactPoint> contacts;
    // This party's velocity minus the other's, both taken before the step that made the contact.
    glm::vec3 relativeVelocity{0.0f};
    float impulse = 0.0f;  // total N·s over the contact points; divide by the step for a force
};

}  // namespace gh
