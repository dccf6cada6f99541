#pragma once
// A built navigation mesh and the queries on it (nearest point on the mesh).
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/nav/NavSettings.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace gh {

class NavBuildInput;
class NavGround;

class NavMesh {
public:
    // Polygons that agents may walk on carry this flag; queries include only them.
    static constexpr unsigned short WalkFlag = 0x01;
    // The longest path a reachability query follows; as many as the query's search nodes.
    static constexpr int MaxPathPolygons = 2048;

    // Null with `error` set when the input yields no mesh (nothing walkable, too big...).
    static std::unique_ptr<NavMesh> build(const NavBuildInput& input, const NavSettings& settings,
                                          std::string& error);
    // The same from ground already rasterised, for an agent of `settings`' radius.
    static std::unique_ptr<NavMesh> build(const NavGround& ground, const NavSettings& settings, std::string& error);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The nearest point of the mesh within the box of `halfExtents` around `p`.
    bool nearestPoint(const glm::vec3& p, const glm::vec3& halfExtents, glm::vec3& out) const;
    // A walkable path joins the mesh points nearest a and b (each within the box around it).
    bool connected(const glm::vec3& a, const glm::vec3& b, const glm::vec3& halfExtents) const;
    int polygonCount() const { return polygons_; }
    // The corners of the shortest walk from `from` to `to` (both snapped onto the mesh within
    // `halfExtents`), ending at the goal or, when it cannot be reached, at the nearest point to
    // it. False when either end has no mesh near it.
    bool findPath(const glm::vec3& from, const glm::vec3& to, const glm::vec3& halfExtents,
                  std::vector<glm::vec3>& corners) const;

    // Engine internals: the Detour mesh the crowd walks on.
    dtNavMesh& detourMesh() const { return *mesh_; }

private:
    NavMesh(dtNavMesh* mesh, dtNavMeshQuery* query, int polygons);

    dtNavMesh* mesh_;
    dtNavMeshQuery* query_;
    int polygons_;
};

}  // namespace gh
