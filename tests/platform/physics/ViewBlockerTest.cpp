// A camera's view of the truck is blocked by what a ball swept along it meets: static colliders
// and view blockers (shapes only the view meets, such as a tree's crown), never bodies or
// triggers. View blockers take no part in the simulation: bodies pass through them, rays and
// contacts never see them.
#include <functional>

#include "PhysicsFixture.h"

namespace gh::test {
namespace {

class ViewBlockers : public PhysicsFixture {
protected:
    // A 1 m box at (x, 2, -5), the kind the case makes of it.
    GameObject& block(const std::function<void(GameObject&, BoxCollider&)>& kind, float x = 0.0f) {
        GameObject& o = engine.createObject("Block");
        o.transform().setPosition({x, 2.0f, -5.0f});
        kind(o, o.addComponent<BoxCollider>());
        return o;
    }
    // Sweeps a ball of `radius` from (x, 2, 0) down -Z for 10 m.
    bool viewMeets(float x, float radius, RaycastHit& hit) {
        return physics().sphereCastView({x, 2.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, radius, 10.0f, hit);
    }
};

TEST_F(ViewBlockers, TheViewMeetsStaticThingsAndViewBlockersOnly) {
    struct Case {
        const char* what;
        std::function<void(GameObject&, BoxCollider&)> kind;
        bool meets;
    };
    const Case cases[] = {
        {"a static wall", [](GameObject&, BoxCollider&) {}, true},
        {"a view blocker", [](GameObject&, BoxCollider& c) { c.viewOnly = true; }, true},
        {"a body standing still", [](GameObject& o, BoxCollider&) { o.addComponent<RigidBody>().isKinematic = true; },
         false},
        {"a body that moves", [](GameObject& o, BoxCollider&) { o.addComponent<RigidBody>().useGravity = false; }, false},
        {"a trigger", [](GameObject&, BoxCollider& c) { c.isTrigger = true; }, false},
    };
    float x = 0.0f;  // each case 10 m aside from the last
    for (const Case& c : cases) {
        block(c.kind, x);
        RaycastHit hit;
        EXPECT_EQ(viewMeets(x, 0.5f, hit), c.meets) << c.what;
        x += 10.0f;
        if (c.meets) {
            EXPECT_NEAR(hit.distance, 4.0f, 0.02f) << c.what << ": the ball's centre stops 0.5 m short";
        }
    }
}

TEST_F(ViewBlockers, TheBallMeetsWhatTheLineOnlyPassesBeside) {
    block([](GameObject&, BoxCollider&) {});  // its side at x = 0.5
    RaycastHit hit;
    EXPECT_TRUE(viewMeets(0.9f, 0.5f, hit)) << "0.4 m from the line, inside the ball";
    EXPECT_FALSE(viewMeets(1.1f, 0.5f, hit)) << "0.6 m from the line, outside the ball";
    EXPECT_FALSE(physics().raycastStatic({0.9f, 2.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, 10.0f, hit)) << "a ray misses it";
}

TEST_F(ViewBlockers, AViewBlockerIsNoPartOfTheSimulation) {
    GameObject& crown = block([](GameObject&, BoxCollider& c) { c.viewOnly = true; });
    CallRecorder& calls = crown.addComponent<CallRecorder>();
    ground();
    RigidBody& falling = box("Falling", {0.0f, 4.0f, -5.0f}, glm::vec3(0.5f));
    RaycastHit hit;
    EXPECT_FALSE(physics().raycast({0.0f, 2.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, 10.0f, hit)) << "rays see it";
    EXPECT_FALSE(physics().raycastStatic({0.0f, 2.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, 10.0f, hit)) << "rays see it";
    steps(120);
    EXPECT_LT(falling.transform().position().y, 0.5f) << "a body did not fall through it onto the ground";
    EXPECT_EQ(calls.enters, 0);
    EXPECT_EQ(calls.triggerEnters, 0);
}

TEST_F(ViewBlockers, AViewBlockerUnderABodyStaysWhereItWas) {
    RigidBody& body = box("Body", {0.0f, 2.0f, -5.0f});
    body.useGravity = false;
    GameObject& crown = engine.createObject("Crown", &body.transform());
    crown.addComponent<BoxCollider>().viewOnly = true;
    steps(1);
    body.setVelocity({5.0f, 0.0f, 0.0f});
    steps(60);
    ASSERT_GT(body.transform().position().x, 2.0f);
    RaycastHit hit;
    EXPECT_TRUE(viewMeets(0.0f, 0.2f, hit)) << "the view blocker went with the body";
}

}  // namespace
}  // namespace gh::test
