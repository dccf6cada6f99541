#include "platform/nav/Navigation.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/nav/NavBuildInput.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavGround.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"

namespace gh {

namespace {

NavAgentParams paramsOf(const NavMeshAgent& a) {
    return {a.radius, a.height, a.isStopped ? 0.0f : std::max(a.speed, 0.0f), a.acceleration};
}

bool operator!=(const NavAgentParams& a, const NavAgentParams& b) {
    return a.radius != b.radius || a.height != b.height || a.speed != b.speed || a.acceleration != b.acceleration;
}

// Slower than this the agent keeps its heading, so arrival creep does not spin it.
constexpr float TurnSpeed = 0.1f;

// The heading of a direction about Y; 0 is forward (-Z).
float yawOf(const glm::vec3& d) { return std::atan2(-d.x, -d.z); }
// A move of the object by someone else, larger than rounding, takes the agent along: a shove
// slides it over the surface on its path, a jump places it afresh.
constexpr float MovedSq = 1e-6f;
constexpr float ShoveSq = 1.0f;
// Time left over this close to a whole crowd step counts as one (frame times are rounded).
constexpr float StepSlack = 0.999f;

}  // namespace

Navigation::Navigation(const NavSettings& settings) : settings_(settings) {
    agents_.reserve(size_t(settings.maxAgents));
}

Navigation::~Navigation() {
    for (NavMeshAgent* a : agents_) {
        a->nav_ = nullptr;
        a->slot_ = -1;
    }
}

void Navigation::sceneLeft(Engine&) {
    for (NavMeshAgent* a : agents_) unplace(*a);
    crowd_.reset();
    mesh_.reset();
    ground_.reset();
    noMeshNote_.clear();  // said of the old scene
}

void Navigation::sceneLoaded(Engine& engine) { rebuild(engine); }

NavBuildInput Navigation::gatherInput(Engine& engine) {
    NavBuildInput input;
    for (const auto& o : engine.objects()) {
        if (!o->activeInHierarchy() || o->isDestroying()) continue;
        for (const auto& c : o->components())
            if (auto* s = componentCast<NavMeshSurface>(c.get()); s && s->enabled()) s->addTo(input);
    }
    return input;
}

bool Navigation::rebuild(Engine& engine) { return build(gatherInput(engine), engine.log()); }

bool Navigation::build(const NavBuildInput& input, Log& log) {
    for (NavMeshAgent* a : agents_) unplace(*a);
    crowd_.reset();
    mesh_.reset();
    unstepped_ = settings_.crowdStep;  // the first frame steps: new paths are planned at once
    std::string error;
    ground_ = NavGround::build(input, settings_, error);
    if (ground_) mesh_ = NavMesh::build(*ground_, settings_, error);
    noMeshNote_.clear();
    if (!mesh_) {
        // Menus have no ground and no agents: say it once, when an agent is there to care.
        // Ground that failed to build is bad data, said at once.
        noMeshNote_ = "No navmesh (" + error + "): agents stand still";
        if (!agents_.empty() || input.hasWalkable()) noteNoMesh(log);
        return false;
    }
    crowd_ = NavCrowd::create(*mesh_, settings_);
    if (!crowd_) {
        mesh_.reset();
        log.error("No navmesh: the crowd could not be set up");
        return false;
    }
    for (NavMeshAgent* a : agents_) place(*a, a->transform().position());
    return true;
}

std::unique_ptr<NavMesh> Navigation::meshFor(const NavBuildInput& input, const NavSettings& settings,
                                             std::string& error) const {
    if (ground_ && ground_->suits(input, settings)) return NavMesh::build(*ground_, settings, error);
    return NavMesh::build(input, settings, error);
}

bool Navigation::nearestPoint(const glm::vec3& p, const glm::vec3& halfExtents, glm::vec3& out) const {
    return mesh_ && mesh_->nearestPoint(p, halfExtents, out);
}

bool Navigation::connected(const glm::vec3& a, const glm::vec3& b) const {
    return mesh_ && mesh_->connected(a, b, glm::vec3(0.5f, 2.0f, 0.5f));
}

int Navigation::agentsOnMesh() const { return crowd_ ? crowd_->activeCount() : 0; }

// ---- agents ----------------------------------------------------------------------------

void Navigation::attach(NavMeshAgent& agent) {
    agents_.push_back(&agent);
    // Without a mesh the note waits for the first step: during a load the new mesh comes after the agents.
    if (crowd_) place(agent, agent.transform().position());
}

void Navigation::noteNoMesh(Log& log) {
    if (noMeshNote_.empty()) return;
    log.warning(noMeshNote_);
    noMeshNote_.clear();
}

void Navigation::detach(NavMeshAgent& agent) {
    unplace(agent);
    std::erase(agents_, &agent);
}

bool Navigation::place(NavMeshAgent& agent, const glm::vec3& pos) {
    const NavAgentParams params = paramsOf(agent);
    const int slot = crowd_->add(pos, params);
    if (slot < 0) {
        agent.engine().log().warning("NavMeshAgent not placed on the navmesh: " + agent.gameObject().name);
        return false;
    }
    unplace(agent);
    agent.slot_ = slot;
    agent.pushed_ = params;
    agent.transform().setPosition(crowd_->position(slot));
    agent.synced_ = agent.transform().position();
    if (agent.hasDestination_) agent.hasDestination_ = crowd_->setTarget(slot, agent.destination_);
    return true;
}

void Navigation::unplace(NavMeshAgent& agent) {
    if (agent.slot_ >= 0 && crowd_) crowd_->remove(agent.slot_);
    agent.slot_ = -1;
}

bool Navigation::steer(NavMeshAgent& agent, const glm::vec3& target) { return crowd_->setTarget(agent.slot_, target); }

void Navigation::stopSteering(NavMeshAgent& agent) { crowd_->clearTarget(agent.slot_); }

bool Navigation::warp(NavMeshAgent& agent, const glm::vec3& pos) { return crowd_ && place(agent, pos); }

bool Navigation::hasPath(const NavMeshAgent& agent) const { return crowd_->hasPath(agent.slot_); }

float Navigation::remainingDistance(const NavMeshAgent& agent) const {
    return crowd_->remainingDistance(agent.slot_, agent.transform().position());
}

glm::vec3 Navigation::velocity(const NavMeshAgent& agent) const { return crowd_->velocity(agent.slot_); }

// ---- the frame -------------------------------------------------------------------------

void Navigation::stepAgents(Engine& engine, float dt) {
    if (!crowd_) {
        if (!agents_.empty()) noteNoMesh(engine.log());
        return;
    }
    // Frozen time moves nothing, not even agents pushed apart by the crowd.
    if (dt <= 0.0f) return;
    unstepped_ += dt;
    if (unstepped_ < settings_.crowdStep * StepSlack) {
        for (NavMeshAgent* a : agents_)
            if (a->slot_ >= 0) coast(*a, dt);
        return;
    }
    const float step = unstepped_;
    unstepped_ = 0.0f;
    for (NavMeshAgent* a : agents_)
        if (a->slot_ >= 0) prepare(*a);
    crowd_->update(step);
    // Turning goes by the frame: the frames between steps turned their share already.
    for (NavMeshAgent* a : agents_)
        if (a->slot_ >= 0) follow(*a, dt);
}

void Navigation::prepare(NavMeshAgent& agent) {
    const glm::vec3 pos = agent.transform().position();
    const glm::vec3 d = pos - agent.synced_;
    const float moved = glm::dot(d, d);
    if (moved > MovedSq && !(moved < ShoveSq && crowd_->nudge(agent.slot_, pos)) && !place(agent, pos)) {
        unplace(agent);  // moved off the mesh: it stays where it was put
        return;
    }
    const NavAgentParams params = paramsOf(agent);
    if (params != agent.pushed_) {
        crowd_->setParams(agent.slot_, params);
        agent.pushed_ = params;
    }
    if (params.speed > 0.0f) return;
    // Held where it coasted to, not where the crowd last had it.
    if (pos != crowd_->position(agent.slot_)) crowd_->nudge(agent.slot_, pos);
    crowd_->hold(agent.slot_);
}

void Navigation::follow(NavMeshAgent& agent, float dt) {
    agent.transform().setPosition(crowd_->position(agent.slot_));
    agent.synced_ = agent.transform().position();
    face(agent, crowd_->velocity(agent.slot_), dt);
}

// Between the crowd's steps an agent goes on at the velocity it was given; the crowd's next
// step starts from where it left the agent, so this only fills in the frames between.
void Navigation::coast(NavMeshAgent& agent, float dt) {
    if (agent.pushed_.speed <= 0.0f || paramsOf(agent).speed <= 0.0f) return;
    const glm::vec3 pos = agent.transform().position();
    if (pos != agent.synced_) return;  // moved by someone else: the crowd's next step takes that up
    const glm::vec3 v = crowd_->velocity(agent.slot_);
    const glm::vec3 to = pos + glm::vec3(v.x, 0.0f, v.z) * dt;
    // Past a corner of the mesh it waits for the crowd, which slides it along the edge.
    if (crowd_->onNextPolygons(agent.slot_, to)) {
        agent.transform().setPosition(to);
        agent.synced_ = agent.transform().position();
    }
    face(agent, v, dt);
}

// Turns about Y towards the velocity, no faster than the agent's angular speed.
void Navigation::face(NavMeshAgent& agent, const glm::vec3& v, float dt) {
    if (v.x * v.x + v.z * v.z < TurnSpeed * TurnSpeed) return;
    const glm::vec3 f = agent.transform().forward();
    const float have = yawOf(f), want = yawOf(v);
    const float turn = std::remainder(want - have, 2.0f * glm::pi<float>());
    const float most = glm::radians(std::max(agent.angularSpeed, 0.0f)) * dt;
    agent.transform().setRotation(glm::angleAxis(have + std::clamp(turn, -most, most), glm::vec3(0, 1, 0)));
}

}  // namespace gh
