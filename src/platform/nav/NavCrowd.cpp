/*
 * Wraps a Detour crowd and a query of its own behind slot numbers. create sets up both or neither;
 * add yields the slot that the other methods take, and they do not check it. setTarget only files
 * a request: the path is planned and followed in later calls of update, and the getters read what
 * the last step left. Detour keeps a pointer to the navmesh, so the mesh must outlive the crowd.
 */
#include "platform/nav/NavCrowd.h"

#include <algorithm>

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include "platform/nav/NavMesh.h"

namespace gh {

namespace {

// How far from a requested point the mesh is searched for a point to stand on or walk to.
constexpr float PlaceHalfExtents[3] = {2.0f, 4.0f, 2.0f};
// Half sizes, so a target is sought in a box 20 units wide, much wider than for placing: a goal
// may lie well off the mesh, but an agent should not jump far.
constexpr float TargetHalfExtents[3] = {10.0f, 10.0f, 10.0f};

glm::vec3 vec(const float* v) { return {v[0], v[1], v[2]}; }

}  // namespace

std::unique_ptr<NavCrowd> NavCrowd::create(const NavMesh& mesh, const NavSettings& settings) {
    dtCrowd* crowd = dtAllocCrowd();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    // The null tests come first so that init is not called on a failed allocation. Both free
    // functions accept null, so one exit serves every failure.
    if (!crowd || !query || !crowd->init(settings.maxAgents, settings.maxAgentRadius, &mesh.detourMesh()) ||
        dtStatusFailed(query->init(&mesh.detourMesh(), 256))) {
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
        return nullptr;
    }
    // Changes a copy of set 0, so the fields not named here keep Detour's defaults. detourParams
    // gives each agent this set and filter 0.
    dtObstacleAvoidanceParams oa = *crowd->getObstacleAvoidanceParams(0);
    oa.adaptiveDivs = settings.avoidanceDivs;
    oa.adaptiveRings = settings.avoidanceRings;
    oa.adaptiveDepth = settings.avoidanceDepth;
    crowd->setObstacleAvoidanceParams(0, &oa);
    crowd->getEditableFilter(0)->setIncludeFlags(NavMesh::WalkFlag);
    crowd->getEditableFilter(0)->setExcludeFlags(0);
    // The constructor is private, out of reach of make_unique. From here the object owns both
    // pointers and its destructor frees them.
    return std::unique_ptr<NavCrowd>(new NavCrowd(crowd, query, settings));
}

NavCrowd::NavCrowd(dtCrowd* crowd, dtNavMeshQuery* query, const NavSettings& settings)
    : crowd_(crowd), query_(query), settings_(settings) {}

NavCrowd::~NavCrowd() {
    dtFreeCrowd(crowd_);
    dtFreeNavMeshQuery(query_);
}

namespace {

dtCrowdAgentParams detourParams(const NavAgentParams& p, const NavSettings& s) {
    dtCrowdAgentParams ap{};
    ap.radius = p.radius;
    ap.height = p.height;
    ap.maxAcceleration = p.acceleration;
    ap.maxSpeed = p.speed;
    // Grows with the agent: if collisionRangeRadii is 12, a radius of 0.5 looks 6 units around.
    ap.collisionQueryRange = p.radius * s.collisionRangeRadii;
    ap.separationWeight = s.separationWeight;
    // No visibility shortcut each step: the corridor is string-pulled anyway, and the raycast
    // it costs every agent every frame was a sixth of the crowd's time.
    ap.updateFlags =
        DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_TOPO;
    ap.obstacleAvoidanceType = 0;
    ap.queryFilterType = 0;
    return ap;
}

}  // namespace

int NavCrowd::add(const glm::vec3& pos, const NavAgentParams& params) {
    dtPolyRef ref = 0;
    float snapped[3];
    const dtNavMeshQuery* q = crowd_->getNavMeshQuery();
    // The search can succeed and still find no polygon, leaving ref at 0, so both are tested.
    if (dtStatusFailed(q->findNearestPoly(&pos.x, PlaceHalfExtents, crowd_->getFilter(0), &ref, snapped)) || !ref)
        return -1;
    const dtCrowdAgentParams ap = detourParams(params, settings_);
    return crowd_->addAgent(snapped, &ap);
}

void NavCrowd::remove(int slot) { crowd_->removeAgent(slot); }

void NavCrowd::setParams(int slot, const NavAgentParams& params) {
    // Replaces the whole set, so params must hold the values that stay the same as well.
    const dtCrowdAgentParams ap = detourParams(params, settings_);
    crowd_->updateAgentParameters(slot, &ap);
}

bool NavCrowd::setTarget(int slot, const glm::vec3& target) {
    dtPolyRef ref = 0;
    float nearest[3];
    const dtNavMeshQuery* q = crowd_->getNavMeshQuery();
    // On failure here the agent keeps the target it had.
    if (dtStatusFailed(q->findNearestPoly(&target.x, TargetHalfExtents, crowd_->getFilter(0), &ref, nearest)) ||
        !ref)
        return false;
    return crowd_->requestMoveTarget(slot, ref, nearest);
}

void NavCrowd::clearTarget(int slot) { crowd_->resetMoveTarget(slot); }

bool NavCrowd::nudge(int slot, const glm::vec3& pos) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(slot);
    // An agent on an off-mesh link or in an invalid state has no surface to slide over.
    if (ag->state != DT_CROWDAGENT_STATE_WALKING) return false;
    ag->corridor.movePosition(&pos.x, query_, crowd_->getFilter(0));
    // The corridor stops at the mesh's edge, so its own result is copied, not pos. The agent and
    // its corridor must agree on the position, or the next step would start from the wrong place.
    dtVcopy(ag->npos, ag->corridor.getPos());
    return true;
}

void NavCrowd::hold(int slot) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(slot);
    // Clears the actual, the avoidance-adjusted and the desired velocity. Target and path stay, so
    // the next update steers again and a longer stop needs a call each step.
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
    dtVset(ag->dvel, 0, 0, 0);
}

void NavCrowd::update(float dt) { crowd_->update(dt, nullptr); }

glm::vec3 NavCrowd::position(int slot) const { return vec(crowd_->getAgent(slot)->npos); }

glm::vec3 NavCrowd::velocity(int slot) const { return vec(crowd_->getAgent(slot)->vel); }

bool NavCrowd::hasPath(int slot) const {
    const dtCrowdAgent* ag = crowd_->getAgent(slot);
    return ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->corridor.getPathCount() > 0;
}

float NavCrowd::remainingDistance(int slot, const glm::vec3& from) const {
    const dtCrowdAgent* ag = crowd_->getAgent(slot);
    switch (ag->targetState) {
        case DT_CROWDAGENT_TARGET_NONE:
        case DT_CROWDAGENT_TARGET_VELOCITY:
            return 0.0f;
        case DT_CROWDAGENT_TARGET_VALID:
            break;
        // Still being planned, or failed: targetPos is known but there is no finished path to
        // measure.
        default:
            return dtVdist(&from.x, ag->targetPos);
    }
    const dtPathCorridor& c = ag->corridor;
    const int n = ag->ncorners;
    if (n == 0) return dtVdist(&from.x, c.getTarget());
    // The corners the crowd steers by this step: exact once the path's end is among them, which
    // is when it matters (near the goal); further off, the rest counts as a straight line.
    float d = dtVdist(&from.x, ag->cornerVerts);
    for (int i = 1; i < n; ++i) d += dtVdist(&ag->cornerVerts[(i - 1) * 3], &ag->cornerVerts[i * 3]);
    // From (0, 0, 0) with corners (3, 0, 0) and (3, 0, 4) the sum is 3 + 4 = 7. If the last corner
    // is not the path's end and the target is (3, 0, 10), 6 more makes 13.
    if (!(ag->cornerFlags[n - 1] & DT_STRAIGHTPATH_END)) d += dtVdist(&ag->cornerVerts[(n - 1) * 3], c.getTarget());
    return d;
}

bool NavCrowd::onNextPolygons(int slot, const glm::vec3& pos) const {
    const dtPathCorridor& c = crowd_->getAgent(slot)->corridor;
    const dtNavMesh* mesh = query_->getAttachedNavMesh();
    float verts[DT_VERTS_PER_POLYGON * 3];
    for (int i = 0; i < std::min(2, c.getPathCount()); ++i) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        // A polygon whose tile has been removed or replaced no longer resolves and is passed over.
        if (dtStatusFailed(mesh->getTileAndPolyByRef(c.getPath()[i], &tile, &poly))) continue;
        for (int k = 0; k < poly->vertCount; ++k) dtVcopy(&verts[k * 3], &tile->verts[poly->verts[k] * 3]);
        // Tests x and z only, so the height of pos plays no part.
        if (dtPointInPolygon(&pos.x, verts, poly->vertCount)) return true;
    }
    return false;
}

int NavCrowd::activeCount() const {
    int n = 0;
    // getAgentCount is the size of the pool, not the number in use, hence the test of each slot.
    for (int i = 0; i < crowd_->getAgentCount(); ++i) n += crowd_->getAgent(i)->active ? 1 : 0;
    return n;
}

}  // namespace gh
