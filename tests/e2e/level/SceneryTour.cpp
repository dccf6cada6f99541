#include "SceneryTour.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "autopilot/ScreenButtons.h"
#include "common/VehicleController.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"

namespace gh::test {

namespace {

constexpr float ArriveMetres = 3.0f;
constexpr float LegSeconds = 12.0f;  // a goal it cannot reach is given up after this long
constexpr float WallMetres = 15.0f;  // a blocking box longer than twice this is a wall

glm::vec3 flat(glm::vec3 v) {
    v.y = 0.0f;
    return glm::length(v) > 1e-3f ? glm::normalize(v) : glm::vec3(0.0f, 0.0f, -1.0f);
}

}  // namespace

std::vector<SceneryTour::Obstacle> SceneryTour::obstaclesOf(Engine& engine) {
    std::vector<Obstacle> found;
    for (const auto& holder : engine.objects()) {
        const GameObject& o = *holder;
        const auto* nav = o.getComponent<NavMeshSurface>();
        const auto* box = o.getComponent<BoxCollider>();
        if (!o.activeInHierarchy() || !nav || !box || nav->kind != NavMeshSurface::Kind::Obstacle) continue;
        const Transform& t = o.transform();
        found.push_back({o.name, t.transformPoint(box->center), box->size * t.lossyScale(), flat(t.forward()),
                         flat(t.right())});
    }
    return found;
}

SceneryTour::SceneryTour(Engine& engine) : engine_(engine) {
    planner_.build(engine, settings_.truckRadius, settings_.propMetres);
    for (const Obstacle& o : obstaclesOf(engine)) {
        if (o.name.rfind("Ramp", 0) == 0) addRamp(o.centre, o.forward);
        else if (std::max(o.size.x, o.size.z) > 2.0f * WallMetres) {
            // In from its long side, towards the middle of the ground.
            const glm::vec3 across = o.size.x < o.size.z ? o.right : o.forward;
            addWall(o.centre, glm::dot(across, -o.centre) >= 0.0f ? across : -across);
        } else addProp(o.centre, 0.5f * std::max(o.size.x, o.size.z));
    }
}

void SceneryTour::addProp(const glm::vec3& centre, float half) {
    // Past it (aimed when the stop begins), then backing up towards it.
    stops_.push_back({{centre}, {centre, false, 1.5f}});
    propHalves_.push_back(half);
}

void SceneryTour::addWall(const glm::vec3& centre, const glm::vec3& inward) {
    // Up to it, round and away from it, then backing up towards it.
    const glm::vec3 near = centre + inward * 6.0f;
    stops_.push_back({{near}, {near + inward * 20.0f, true}, {near, false, 2.0f}});
    propHalves_.push_back(0.0f);
}

void SceneryTour::addRamp(const glm::vec3& centre, const glm::vec3& up) {
    // A run-up to its low end, then straight over it and off the high end.
    stops_.push_back({{centre - up * 14.0f}, {centre + up * 14.0f, true}});
    propHalves_.push_back(0.0f);
}

void SceneryTour::begin(const glm::vec3& truck) {
    size_t best = next_;
    for (size_t i = next_; i < stops_.size(); ++i)
        if (glm::length(stops_[i][0].goal - truck) < glm::length(stops_[best][0].goal - truck)) best = i;
    std::swap(stops_[next_], stops_[best]);
    std::swap(propHalves_[next_], propHalves_[best]);
    if (propHalves_[next_] > 0.0f) {
        const glm::vec3 centre = stops_[next_][1].goal;
        stops_[next_][0].goal = centre + flat(centre - truck) * (propHalves_[next_] + 5.0f);
    }
    leg_ = 0;
    onLeg_ = 0.0f;
    begun_ = true;
}

void SceneryTour::nextLeg() {
    onLeg_ = 0.0f;
    if (++leg_ < stops_[next_].size()) return;
    ++next_;
    begun_ = false;
}

bool SceneryTour::drive(float dt) {
    if (!VehicleController::active) return false;
    // The briefing and the introductions' pages are closed as a player closes them.
    ScreenButtons::press(engine_, {"GameManager.CloseTargetPanel", "GameManager.closePopUp"});
    const Transform& t = VehicleController::active->transform();
    const TruckView truck{t.position(), t.forward(), t.right(), VehicleController::active->speedKmh};
    if (!begun_) {
        if (next_ >= stops_.size()) return false;
        begin(truck.position);
    }
    onLeg_ += dt;
    const Leg& leg = stops_[next_][leg_];
    DrivingControls controls;
    if (leg.reverseSeconds > 0.0f) {
        if (onLeg_ > leg.reverseSeconds) nextLeg();
        controls.brake = 1.0f;  // held from a standstill it backs up
    } else if (glm::length(glm::vec2(leg.goal.x - truck.position.x, leg.goal.z - truck.position.z)) < ArriveMetres ||
               onLeg_ > LegSeconds) {
        nextLeg();
    } else if (leg.straight) {
        controls = steering_.drive(truck, {truck.position, leg.goal}, {}, dt);
    } else {
        controls = steering_.drive(truck, planner_.route(truck.position, leg.goal), planner_.props(), dt);
    }
    engine_.input().scripted().hold(controls, 1);
    return true;
}

}  // namespace gh::test
