/*
 * Builds a Detour navigation mesh from prepared ground and answers nearest-point, reachability and
 * path questions on it. A copy of the ground is eroded by the agent's radius, split into regions,
 * traced into contours and turned into polygons with height detail, which Detour packs into a
 * single tile. Each query first snaps its points to polygons carrying the walk flag, then searches
 * from there. The queries share one Detour query object whose search nodes are overwritten by each
 * path search, so they must not run at the same time on several threads.
 */
#include "platform/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "platform/nav/NavBuildInput.h"
#include "platform/nav/NavGround.h"
#include "platform/nav/RecastPtr.h"

namespace gh {

// Takes ownership of both Detour objects.
NavMesh::NavMesh(dtNavMesh* mesh, dtNavMeshQuery* query, int polygons)
    : mesh_(mesh), query_(query), polygons_(polygons) {}

NavMesh::~NavMesh() {
    // The query points into the mesh, so it goes first.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::unique_ptr<NavMesh> NavMesh::build(const NavBuildInput& input, const NavSettings& s, std::string& error) {
    // The ground lives only for this call; the finished mesh keeps nothing of it.
    const std::unique_ptr<NavGround> ground = NavGround::build(input, s, error);
    return ground ? build(*ground, s, error) : nullptr;
}

std::unique_ptr<NavMesh> NavMesh::build(const NavGround& ground, const NavSettings& s, std::string& error) {
    rcContext ctx(false);
    rcConfig cfg{};
    ground.config(cfg);
    // Rounded up so the mesh never keeps less than the radius from an edge: 0.6 over 0.5 cells
    // becomes 2 cells, a margin of 1.0.
    cfg.walkableRadius = int(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = int(s.maxEdgeLength / cfg.cs);
    cfg.maxSimplificationError = s.maxSimplificationError;
    // Counted in cells: with 0.5 cells, 64 of them are 16 square units. Smaller islands are
    // dropped, and regions below the merge size are joined to a neighbour where possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Detour accepts at most 6 vertices per polygon.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    RcPtr<rcCompactHeightfield> chf(ground.copyHeightfield());
    if (!chf) {
        error = "out of memory for the heightfield";
        return nullptr;
    }
    // Erosion comes first because regions are grown only over cells that are still walkable.
    // Monotone partitioning needs no distance field, so none is built.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) ||
        !rcBuildRegionsMonotone(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "could not build regions";
        return nullptr;
    }
    RcPtr<rcContourSet> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
        error = "could not trace contours";
        return nullptr;
    }
    RcPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
        error = "could not build polygons";
        return nullptr;
    }
    // The heightfield is needed once more here, to sample the true ground height inside the
    // polygons.
    RcPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        error = "could not build the detail mesh";
        return nullptr;
    }
    // Erosion can consume narrow ground entirely without any step failing. Caught here, it gets
    // its own message instead of the vertex limit one below.
    if (pmesh->npolys == 0) {
        error = "nothing walkable";
        return nullptr;
    }
    // The query filters accept a polygon only if it has an included flag, so without this no query
    // would find anything.
    for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? WalkFlag : 0;

    dtNavMeshCreateParams p{};
    p.verts = pmesh->verts;
    p.vertCount = pmesh->nverts;
    p.polys = pmesh->polys;
    p.polyAreas = pmesh->areas;
    p.polyFlags = pmesh->flags;
    p.polyCount = pmesh->npolys;
    p.nvp = pmesh->nvp;
    p.detailMeshes = dmesh->meshes;
    p.detailVerts = dmesh->verts;
    p.detailVertsCount = dmesh->nverts;
    p.detailTris = dmesh->tris;
    p.detailTriCount = dmesh->ntris;
    // Detour wants these three in world units, whereas the fields of the same names in `cfg` are
    // in cells.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.maxClimb;
    rcVcopy(p.bmin, pmesh->bmin);
    rcVcopy(p.bmax, pmesh->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    // Detour indexes vertices with 16 bits, which limits what one tile can hold.
    if (!dtCreateNavMeshData(&p, &data, &size)) {
        error = "the walkable area has too many vertices for one mesh";
        return nullptr;
    }
    dtNavMesh* mesh = dtAllocNavMesh();
    // With this flag the mesh frees `data` itself once init succeeds. After a failure the block is
    // still ours, hence the dtFree.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        error = "could not initialise the navmesh";
        return nullptr;
    }
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    // From here the mesh owns the tile data, so freeing the mesh is enough when this fails.
    if (!query || dtStatusFailed(query->init(mesh, MaxPathPolygons))) {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        error = "could not initialise the navmesh query";
        return nullptr;
    }
    return std::unique_ptr<NavMesh>(new NavMesh(mesh, query, pmesh->npolys));
}

bool NavMesh::nearestPoint(const glm::vec3& p, const glm::vec3& halfExtents, glm::vec3& out) const {
    dtQueryFilter filter;
    filter.setIncludeFlags(WalkFlag);
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour reports success with a zero reference when the box holds no polygon, so both are
    // tested. `out` is left alone on failure.
    if (dtStatusFailed(query_->findNearestPoly(&p.x, &halfExtents.x, &filter, &ref, nearest)) || !ref) return false;
    out = {nearest[0], nearest[1], nearest[2]};
    return true;
}

bool NavMesh::connected(const glm::vec3& a, const glm::vec3& b, const glm::vec3& halfExtents) const {
    dtQueryFilter filter;
    filter.setIncludeFlags(WalkFlag);
    dtPolyRef from = 0, to = 0;
    float onA[3], onB[3];
    if (dtStatusFailed(query_->findNearestPoly(&a.x, &halfExtents.x, &filter, &from, onA)) || !from) return false;
    if (dtStatusFailed(query_->findNearestPoly(&b.x, &halfExtents.x, &filter, &to, onB)) || !to) return false;
    // Polygons are convex, so two points in the same one are joined by a straight walk.
    if (from == to) return true;
    std::vector<dtPolyRef> path(MaxPathPolygons);
    int count = 0;
    const dtStatus status = query_->findPath(from, to, onA, onB, &filter, path.data(), &count, MaxPathPolygons);
    // An unreachable goal still succeeds with a path to the closest polygon, marked partial. A
    // search that runs out of nodes is partial too, so false can also mean the way was too long to
    // search.
    return dtStatusSucceed(status) && !(status & DT_PARTIAL_RESULT) && count > 0 && path[size_t(count) - 1] == to;
}

bool NavMesh::findPath(const glm::vec3& from, const glm::vec3& to, const glm::vec3& halfExtents,
                       std::vector<glm::vec3>& corners) const {
    // Limits both polygons and corners. A longer path is cut after 256 polygons and then treated
    // like an unreachable goal: it ends on the last polygon kept.
    constexpr int MaxPolys = 256;
    corners.clear();
    dtQueryFilter filter;
    filter.setIncludeFlags(WalkFlag);
    dtPolyRef start = 0, goal = 0;
    float a[3], b[3];
    if (dtStatusFailed(query_->findNearestPoly(&from.x, &halfExtents.x, &filter, &start, a)) || !start) return false;
    if (dtStatusFailed(query_->findNearestPoly(&to.x, &halfExtents.x, &filter, &goal, b)) || !goal) return false;
    std::array<dtPolyRef, MaxPolys> polys{};
    int count = 0;
    if (dtStatusFailed(query_->findPath(start, goal, a, b, &filter, polys.data(), &count, MaxPolys)) || count == 0)
        return false;
    // A goal it cannot reach: walk to the nearest point of the last polygon instead.
    if (polys[size_t(count - 1)] != goal) query_->closestPointOnPoly(polys[size_t(count - 1)], b, b, nullptr);
    std::array<float, MaxPolys * 3> straight{};
    int n = 0;
    // Pulls the polygon corridor tight into corner points. The first corner is the snapped start
    // itself.
    if (dtStatusFailed(query_->findStraightPath(a, b, polys.data(), count, straight.data(), nullptr, nullptr, &n,
                                                MaxPolys)))
        return false;
    for (int i = 0; i < n; ++i) corners.emplace_back(straight[size_t(i * 3)], straight[size_t(i * 3 + 1)], straight[size_t(i * 3 + 2)]);
    // `corners` was cleared at the start and is filled only at the end, so it is empty whenever
    // this returns false.
    return !corners.empty();
}

}  // namespace gh
