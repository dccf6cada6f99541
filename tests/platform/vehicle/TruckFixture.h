#pragma once
// An engine with physics, flat ground and a monster truck on it, driven by code.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/Vehicle.h"

namespace gh::test {

inline Vehicle& makeTruck(Engine& e, const glm::vec3& at = {0, 1.6f, 0}) {
    GameObject& truck = e.createObject("Truck");
    truck.tag = "Player";
    truck.transform().setPosition(at);
    auto& box = truck.addComponent<BoxCollider>();
    box.size = {2.2f, 0.9f, 4.2f};
    box.center = {0, 0.3f, 0};
    auto& body = truck.addComponent<RigidBody>();
    body.mass = 1500.0f;
    body.drag = 0.05f;
    body.angularDrag = 0.4f;
    body.centerOfMass = {0, -0.6f, 0};
    return truck.addComponent<Vehicle>();
}

// An engine with the physics service and flat ground.
struct GroundWorld {
    GroundWorld() {
        gh::test::setUpEngine(engine, {gh::ServiceSlot::Physics});
        engine.createObject("Ground").addComponent<PlaneCollider>();
    }
    Engine engine;
};

class TruckFixture : public ::testing::Test, protected GroundWorld {
protected:
    void seconds(float s) {
        for (int i = 0, n = int(std::lround(s * 60.0f)); i < n; ++i) engine.frame(Time::FixedStepTicks);
    }
    void hold(float throttle, float steer = 0.0f, float brake = 0.0f, bool nitro = false, bool handbrake = false) {
        DrivingControls c;
        c.throttle = throttle;
        c.steer = steer;
        c.brake = brake;
        c.nitro = nitro;
        c.handbrake = handbrake;
        truck.setControls(c);
    }

    // Made after the physics service (GroundWorld is built first), so it enters the world.
    Vehicle& truck = makeTruck(engine);
};

}  // namespace gh::test
