#pragma once
// Walks its scene object over the scene's navmesh towards a destination, at a given speed.
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/nav/NavCrowd.h"

namespace gh {

class Navigation;

class NavMeshAgent : public Component {
    GH_COMPONENT(NavMeshAgent)
public:
    // Metres per second; 0 holds the agent where it stands.
    float speed = 3.5f;
    float acceleration = 8.0f;
    float radius = 0.5f;
    float height = 2.0f;
    // Degrees per second it turns to face the way it walks.
    float angularSpeed = 360.0f;
    // Holds the agent but keeps its path, so clearing it walks on.
    bool isStopped = false;

    // False when no walkable point lies near `target` (the agent keeps its old path then).
    bool setDestination(const glm::vec3& target);
    bool hasDestination() const { return hasDestination_; }
    const glm::vec3& destination() const { return destination_; }
    void resetPath();
    // A path is planned and being followed.
    bool hasPath() const;
    // Along the path; 0 without a destination. Off the mesh it is the straight-line distance.
    float remainingDistance() const;
    glm::vec3 velocity() const;
    // Puts the agent (and its object) at the mesh point nearest `pos`; false when there is none.
    bool warp(const glm::vec3& pos);
    bool isOnNavMesh() const { return slot_ >= 0; }

    void reflect(Reflect& r) override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class Navigation;
    Navigation* nav_ = nullptr;
    int slot_ = -1;            // the crowd's slot, -1 while off the mesh
    glm::vec3 synced_{0.0f};   // where the crowd last put the object
    NavAgentParams pushed_;    // what the crowd was last told
    bool hasDestination_ = false;
    glm::vec3 destination_{0.0f};
};

}  // namespace gh
