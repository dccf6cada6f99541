/*
 * Keeps speedKmh in step with the chassis, reading the body's velocity when the controller starts
 * and again after each physics step while it listens: 10 m/s reads as 36.
 */
#include "truck/VehicleController.h"

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Physics.h"

gh::Ref<VehicleController> VehicleController::active;

namespace {
constexpr float KmhPerMetrePerSecond = 3.6f;
}

void VehicleController::reflect(gh::Reflect& r) {
    r.field("speedKmh", speedKmh);
    r.field("body", body);
}

void VehicleController::awake() {
    if (!body) body = getComponent<gh::RigidBody>();
}

void VehicleController::start() {
    // With several controllers in a scene, the last one to start holds this.
    active = this;
    refreshSpeed();
}

void VehicleController::onEnable() {
    if (auto* physics = engine().findService<gh::Physics>()) {
        physics->addStepListener(*this);
        listening_ = true;
    }
}

void VehicleController::onDisable() {
    // onEnable() registers nothing when there is no physics service, so only a registration really
    // made is undone.
    if (!listening_) return;
    listening_ = false;
    if (auto* physics = engine().findService<gh::Physics>()) physics->removeStepListener(*this);
}

void VehicleController::afterStep(float dt) { refreshSpeed(); }

void VehicleController::refreshSpeed() {
    speedKmh = body ? KmhPerMetrePerSecond * glm::length(body->velocity()) : 0.0f;
}
