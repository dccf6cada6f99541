/*
 * Passes an agent's requests on to Navigation, which owns the crowd and writes slot_, the mark of
 * being on the mesh. With no slot the destination is only remembered, and Navigation hands it to
 * the crowd when it places the agent.
 */
#include "platform/nav/NavMeshAgent.h"

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/nav/Navigation.h"

namespace gh {

void NavMeshAgent::reflect(Reflect& r) {
    r.field("speed", speed);
    r.field("acceleration", acceleration);
    r.field("radius", radius);
    r.field("height", height);
    r.field("angularSpeed", angularSpeed);
    r.field("isStopped", isStopped);
    r.op("resetPath", &NavMeshAgent::resetPath);
}

void NavMeshAgent::onEnable() {
    nav_ = engine().findService<Navigation>();
    if (nav_) nav_->attach(*this);
}

void NavMeshAgent::onDisable() {
    // Detaching gives the crowd slot back, so slot_ >= 0 implies a valid nav_ in the methods
    // below.
    if (nav_) nav_->detach(*this);
    nav_ = nullptr;
}

bool NavMeshAgent::setDestination(const glm::vec3& target) {
    // A refused target leaves the old destination in force. Off the mesh any target is accepted
    // untested, and placing the agent may drop it later.
    if (slot_ >= 0 && !nav_->steer(*this, target)) return false;
    destination_ = target;
    hasDestination_ = true;
    return true;
}

void NavMeshAgent::resetPath() {
    hasDestination_ = false;
    if (slot_ >= 0) nav_->stopSteering(*this);
}

bool NavMeshAgent::hasPath() const { return hasDestination_ && slot_ >= 0 && nav_->hasPath(*this); }

float NavMeshAgent::remainingDistance() const {
    if (!hasDestination_) return 0.0f;
    if (slot_ < 0) return glm::distance(transform().position(), destination_);
    return nav_->remainingDistance(*this);
}

glm::vec3 NavMeshAgent::velocity() const { return slot_ >= 0 ? nav_->velocity(*this) : glm::vec3(0.0f); }

bool NavMeshAgent::warp(const glm::vec3& pos) { return nav_ && nav_->warp(*this, pos); }

}  // namespace gh
