#pragma once
// The navigation service: builds the scene's navmesh at load and moves its agents each frame.
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Service.h"
#include "platform/nav/NavBuildInput.h"
#include "platform/nav/NavSettings.h"

namespace gh {

class Log;
class NavCrowd;
class NavGround;
class NavMesh;
class NavMeshAgent;

class Navigation : public Service {
public:
    static constexpr ServiceSlot Slot = ServiceSlot::Nav;

    explicit Navigation(const NavSettings& settings = {});
    ~Navigation() override;

    // The old scene's mesh goes with it: agents of the new scene wait for the new one.
    void sceneLeft(Engine& engine) override;
    void sceneLoaded(Engine& engine) override;
    void stepAgents(Engine& engine, float dt) override;

    // Rebuilds from the NavMeshSurface components of the active objects.
    bool rebuild(Engine& engine);
    // What rebuild() builds from: the enabled NavMeshSurfaces of the active objects (a mesh
    // cut for another agent size starts here too).
    static NavBuildInput gatherInput(Engine& engine);
    // Replaces the mesh and crowd; without walkable ground there is none and agents stand still.
    bool build(const NavBuildInput& input, Log& log);

    // A mesh of `input` cut for an agent of `settings`, from the ground of the last build when
    // that ground is the same (a level's truck and zombies share it).
    std::unique_ptr<NavMesh> meshFor(const NavBuildInput& input, const NavSettings& settings, std::string& error) const;

    bool hasMesh() const { return mesh_ != nullptr; }
    // The nearest point of the mesh within the box of `halfExtents` around `p`.
    bool nearestPoint(const glm::vec3& p, const glm::vec3& halfExtents, glm::vec3& out) const;
    // Walkable ground joins the points (each taken to the mesh within a small box round it).
    bool connected(const glm::vec3& a, const glm::vec3& b) const;
    // Agents walking on the mesh (attached agents off the mesh are not counted).
    int agentsOnMesh() const;

    // Called by NavMeshAgent.
    void attach(NavMeshAgent& agent);
    void detach(NavMeshAgent& agent);
    bool steer(NavMeshAgent& agent, const glm::vec3& target);
    void stopSteering(NavMeshAgent& agent);
    bool warp(NavMeshAgent& agent, const glm::vec3& pos);
    bool hasPath(const NavMeshAgent& agent) const;
    float remainingDistance(const NavMeshAgent& agent) const;
    glm::vec3 velocity(const NavMeshAgent& agent) const;

private:
    bool place(NavMeshAgent& agent, const glm::vec3& pos);
    void unplace(NavMeshAgent& agent);
    void prepare(NavMeshAgent& agent);
    void follow(NavMeshAgent& agent, float dt);
    void coast(NavMeshAgent& agent, float dt);
    void face(NavMeshAgent& agent, const glm::vec3& velocity, float dt);
    void noteNoMesh(Log& log);

    NavSettings settings_;
    std::unique_ptr<NavGround> ground_;  // what mesh_ was built from
    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<NavCrowd> crowd_;  // after mesh_: goes first
    std::vector<NavMeshAgent*> agents_;  // attached, in attach order
    std::string noMeshNote_;             // why there is no mesh, until it is logged
    float unstepped_ = 0.0f;             // game time since the crowd's last step
};

}  // namespace gh
