#pragma once
// The truck's controller as the game reads it: which truck is in play, its speed and its body.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsStepListener.h"
#include "platform/physics/RigidBody.h"

class VehicleController : public gh::Component, public gh::PhysicsStepListener {
    GH_COMPONENT(VehicleController)
public:
    // The truck in play: every controller takes it on start. Reads empty once that truck is gone.
    static gh::Ref<VehicleController> active;

    float speedKmh = 0.0f;       // never negative; refreshed after every physics step
    gh::Ref<gh::RigidBody> body;  // the chassis; the object's own body when the scene leaves it empty

    void reflect(gh::Reflect& r) override;
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void afterStep(float dt) override;

private:
    void refreshSpeed();
    bool listening_ = false;
};
