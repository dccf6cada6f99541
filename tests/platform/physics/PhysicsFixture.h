/*
 * Gives physics tests an engine they advance by whole fixed steps, and a component that records
 * the contact calls its object receives. A test builds its scene with the helpers, moves it on
 * with steps(), then reads transforms, velocities or the recorder's counts. The helpers return
 * references to things made in the fixture's engine, so they are not for use after the test ends.
 */
#pragma once
// A fresh engine with the physics service, and small builders for bodies and colliders.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace gh::test {

class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture() {
        gh::test::setUpEngine(engine, {gh::ServiceSlot::Physics});
    }

    Physics& physics() { return engine.physics(); }
    // Each frame is given exactly one fixed step of time, so at normal time scale n frames make n
    // physics steps.
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.frame(Time::FixedStepTicks);
    }

    GameObject& ground() {
        GameObject& g = engine.createObject("Ground");
        g.tag = "Ground";
        g.addComponent<PlaneCollider>();
        return g;
    }

    // With the default size the box's half height is 0.5, so on ground at y = 0 it rests with its
    // origin at 0.5.
    RigidBody& box(const std::string& name, const glm::vec3& at, const glm::vec3& size = glm::vec3(1.0f),
                   float mass = 1.0f) {
        GameObject& o = engine.createObject(name);
        o.transform().setPosition(at);
        o.addComponent<BoxCollider>().size = size;
        RigidBody& b = o.addComponent<RigidBody>();
        b.mass = mass;
        return b;
    }

    Engine engine;
};

// Counts the calls its object receives, and can run an action from inside one.
class CallRecorder : public Component {
    GH_COMPONENT(CallRecorder)
public:
    int enters = 0, exits = 0, triggerEnters = 0, triggerStays = 0, triggerExits = 0;
    size_t lastContacts = 0;
    std::string lastOtherTag;
    std::string lastOtherName;
    std::function<void(GameObject& other)> onEnter;

    // The counts and last values are updated before onEnter runs, so the action can read them.
    void onCollisionEnter(const Collision& c) override {
        ++enters;
        lastContacts = c.contacts.size();
        lastOtherTag = c.gameObject->tag;
        lastOtherName = c.gameObject->name;
        if (onEnter) onEnter(*c.gameObject);
    }
    void onCollisionExit(const Collision& c) override { ++exits; }
    void onTriggerEnter(Collider& other) override {
        ++triggerEnters;
        lastOtherName = other.gameObject().name;
        lastOtherTag = other.gameObject().tag;
        if (onEnter) onEnter(other.gameObject());
    }
    void onTriggerStay(Collider&) override { ++triggerStays; }
    void onTriggerExit(Collider&) override { ++triggerExits; }
};

}  // namespace gh::test
