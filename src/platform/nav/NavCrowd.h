#pragma once
// The scene's crowd: agents by slot index, moved together over a navmesh each step.
#include <glm/vec3.hpp>
#include <memory>

#include "platform/nav/NavSettings.h"

class dtCrowd;
class dtNavMeshQuery;

namespace gh {

class NavMesh;

struct NavAgentParams {
    float radius = 0.5f;
    float height = 2.0f;
    float speed = 3.5f;
    float acceleration = 8.0f;
};

class NavCrowd {
public:
    // Null when the crowd cannot be set up on this mesh.
    static std::unique_ptr<NavCrowd> create(const NavMesh& mesh, const NavSettings& settings);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // The slot of a new agent snapped onto the mesh near `pos`, or -1 (off the mesh, crowd full).
    int add(const glm::vec3& pos, const NavAgentParams& params);
    void remove(int slot);
    void setParams(int slot, const NavAgentParams& params);
    // False when no walkable point lies near `target`.
    bool setTarget(int slot, const glm::vec3& target);
    void clearTarget(int slot);
    // Slides the agent over the surface to near `pos`, keeping its path (for small moves
    // made by someone else); false when it is not walking on the mesh.
    bool nudge(int slot, const glm::vec3& pos);
    // Cancels the agent's velocity so it stands still this step, wherever its path goes.
    void hold(int slot);
    void update(float dt);

    glm::vec3 position(int slot) const;
    glm::vec3 velocity(int slot) const;
    // A path is known (not being planned, not failed).
    bool hasPath(int slot) const;
    // Length of the rest of the path from `from`, where the agent is seen (past the next few
    // corners, a straight line to its end); the straight-line distance while it is still planned.
    float remainingDistance(int slot, const glm::vec3& from) const;
    // `pos` lies (seen from above) on the polygon the agent stands on or the next one of its
    // path: a short move there stays on the mesh.
    bool onNextPolygons(int slot, const glm::vec3& pos) const;
    int activeCount() const;

private:
    NavCrowd(dtCrowd* crowd, dtNavMeshQuery* query, const NavSettings& settings);

    dtCrowd* crowd_;
    dtNavMeshQuery* query_;  // our own: the crowd's is read-only
    NavSettings settings_;
};

}  // namespace gh
