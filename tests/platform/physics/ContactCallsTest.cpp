/*
 * Counts the enter, stay and exit calls that physics sends to components when colliders touch or
 * overlap. The usual course is to place objects with a CallRecorder on them, run a number of fixed
 * steps and compare the counts and the last other party. Trigger overlaps and solid collisions are
 * counted apart, so a test can also show that the wrong kind of call never came. Later tests
 * change the world from inside a call, wake objects that were at rest, and check that settled
 * steps allocate no memory.
 */
#include "support/AllocationCounter.h"
#include "PhysicsFixture.h"

namespace gh::test {

class ContactCallsTest : public PhysicsFixture {
protected:
    // A trigger box at the origin and a gravity-free ball flying through it along X.
    void ballThroughTrigger(CallRecorder*& triggerRec, CallRecorder*& ballRec) {
        // Without gravity the ball keeps to the X axis and is sure to cross the gate, which spans
        // x from -1 to 1.
        physics().setGravity({0, 0, 0});
        GameObject& gate = engine.createObject("Gate");
        auto& c = gate.addComponent<BoxCollider>();
        c.isTrigger = true;
        c.size = {2, 2, 2};
        triggerRec = &gate.addComponent<CallRecorder>();
        GameObject& ball = engine.createObject("Ball");
        ball.tag = "EnemyZombie";
        ball.transform().setPosition({-5, 0, 0});
        ball.addComponent<SphereCollider>();
        ballRec = &ball.addComponent<CallRecorder>();
        ball.addComponent<RigidBody>();
        steps(1);
        // The speed is set only after one step, so a caller gets the ball back still at x = -5,
        // clear of the gate, and can change the set-up before anything meets.
        ball.getComponent<RigidBody>()->setVelocity({6, 0, 0});
    }
};

TEST_F(ContactCallsTest, BodyPassingThroughATriggerGivesOneEnterAndOneExit) {
    CallRecorder *gate = nullptr, *ball = nullptr;
    ballThroughTrigger(gate, ball);
    steps(180);
    for (CallRecorder* r : {gate, ball}) {
        EXPECT_EQ(r->triggerEnters, 1);
        EXPECT_EQ(r->triggerExits, 1);
        EXPECT_GT(r->triggerStays, 10);
        // An overlap with a trigger must not be told as a collision as well.
        EXPECT_EQ(r->enters, 0);
    }
    EXPECT_EQ(gate->lastOtherTag, "EnemyZombie");
    // From -5 at 6 m/s the ball passes x = 5 after about 1.7 s if nothing slows it.
    EXPECT_GT(ball->gameObject().transform().position().x, 5.0f);  // a trigger does not stop it
}

TEST_F(ContactCallsTest, KinematicBodyAlsoTripsATrigger) {
    GameObject& gate = engine.createObject("Gate");
    gate.addComponent<BoxCollider>().isTrigger = true;
    CallRecorder& rec = gate.addComponent<CallRecorder>();
    RigidBody& mover = box("Mover", {-3, 0, 0});
    mover.isKinematic = true;
    for (int i = 0; i < 60; ++i) {
        // The body is moved by its transform and has no velocity set. Sixty moves of 0.1 carry it
        // from x = -3 to 3, in on one side of the gate and out on the other.
        mover.transform().translate({0.1f, 0, 0});
        steps(1);
    }
    EXPECT_EQ(rec.triggerEnters, 1);
    EXPECT_EQ(rec.triggerExits, 1);
}

TEST_F(ContactCallsTest, ATriggerMeetingOneTagHearsOnlyWhatCarriesIt) {
    // Where the tag sits on the mover passing through: its body's object, a collider's own object
    // under the body, or nowhere.
    struct Case {
        const char* name;
        const char* bodyTag;
        const char* colliderTag;
        int enters;
    };
    const Case cases[] = {
        {"the body's object", "Player", "", 1},
        {"a collider under the body", "", "Player", 1},
        {"another tag", "EnemyZombie", "EnemyZombie", 0},
        {"no tag", "", "", 0},
    };
    for (const Case& c : cases) {
        // A new engine for each row keeps the sensor and mover of one case from meeting those of
        // the next.
        Engine fresh;
        gh::test::setUpEngine(fresh, {gh::ServiceSlot::Physics});
        fresh.physics().setGravity({0, 0, 0});
        // A sensor riding a body of its own, as a zombie's does: its own body never counts.
        GameObject& sensor = fresh.createObject("Sensor");
        sensor.addComponent<CapsuleCollider>();
        auto& reach = sensor.addComponent<SphereCollider>();
        reach.isTrigger = true;
        // The mover's centre passes 1.2 m from the sensor's, just inside this radius.
        reach.radius = 1.3f;
        reach.meetsTag = "Player";
        sensor.addComponent<RigidBody>();
        CallRecorder& rec = sensor.addComponent<CallRecorder>();
        GameObject& mover = fresh.createObject("Mover");
        mover.tag = c.bodyTag;
        mover.transform().setPosition({-5, 0, 1.2f});  // through the reach, beside the capsule
        mover.addComponent<RigidBody>().isKinematic = true;
        GameObject& part = fresh.createObject("Part", &mover.transform());
        part.tag = c.colliderTag;
        part.addComponent<BoxCollider>();
        for (int i = 0; i < 100; ++i) {
            // A hundred moves of 0.1 take the mover from x = -5 to 5, so it leaves the reach
            // again. That is why one expected number serves for enters and exits alike.
            mover.transform().translate({0.1f, 0, 0});
            fresh.frame(Time::FixedStepTicks);
        }
        EXPECT_EQ(rec.triggerEnters, c.enters) << c.name;
        EXPECT_EQ(rec.triggerExits, c.enters) << c.name;
        EXPECT_EQ(rec.enters, 0) << c.name;  // the kinematic mover passes beside the capsule
    }
}

TEST_F(ContactCallsTest, FaceToFaceLandingIsOneEnterWithFourContacts) {
    GameObject& table = engine.createObject("Table");
    table.tag = "Wall";
    table.addComponent<BoxCollider>().size = {4, 1, 4};
    CallRecorder& tableRec = table.addComponent<CallRecorder>();
    RigidBody& b = box("Crate", {0, 1.2f, 0});
    CallRecorder& crateRec = b.gameObject().addComponent<CallRecorder>();
    steps(120);
    EXPECT_EQ(crateRec.enters, 1);
    EXPECT_EQ(tableRec.enters, 1);
    // A box lying flat touches at four points, yet they belong to one pair and give one call.
    EXPECT_EQ(crateRec.lastContacts, 4u);
    EXPECT_EQ(crateRec.lastOtherTag, "Wall");
    EXPECT_EQ(tableRec.lastOtherName, "Crate");
    EXPECT_EQ(crateRec.exits, 0);

    // Setting the position breaks the contact at once, without a bounce or a slide, so both sides
    // should hear a single exit.
    b.transform().setPosition({0, 5, 0});  // lifted off
    steps(2);
    EXPECT_EQ(crateRec.exits, 1);
    EXPECT_EQ(tableRec.exits, 1);
}

TEST_F(ContactCallsTest, TwoMovingBodiesMeetOncePerPair) {
    physics().setGravity({0, 0, 0});
    RigidBody& a = box("A", {-2, 0, 0});
    RigidBody& b = box("B", {2, 0, 0});
    CallRecorder& ra = a.gameObject().addComponent<CallRecorder>();
    CallRecorder& rb = b.gameObject().addComponent<CallRecorder>();
    steps(1);
    // The centres are 4 m apart and close at 6 m/s, so the boxes meet in under 0.7 s. Each
    // recorder hears of the pair once, with the other one named.
    a.setVelocity({3, 0, 0});
    b.setVelocity({-3, 0, 0});
    steps(60);
    EXPECT_EQ(ra.enters, 1);
    EXPECT_EQ(rb.enters, 1);
    EXPECT_EQ(ra.lastOtherName, "B");
    EXPECT_EQ(rb.lastOtherName, "A");
}

TEST_F(ContactCallsTest, CallsReachTheColliderObjectAndItsBodyObject) {
    ground();
    GameObject& truck = engine.createObject("Truck");
    truck.transform().setPosition({0, 2, 0});
    RigidBody& body = truck.addComponent<RigidBody>();
    CallRecorder& bodyRec = truck.addComponent<CallRecorder>();
    GameObject& bumper = engine.createObject("Bumper", &truck.transform());
    bumper.addComponent<BoxCollider>();
    CallRecorder& bumperRec = bumper.addComponent<CallRecorder>();
    steps(120);
    // The box sits on the child, but the body on the parent takes it in as its own.
    EXPECT_EQ(body.colliders().size(), 1u);
    EXPECT_EQ(bodyRec.enters, 1);
    EXPECT_EQ(bumper.getComponent<BoxCollider>()->attachedRigidbody(), &body);
    // One landing is told twice over, to the object with the collider and to the object with the
    // body, and once to each.
    EXPECT_EQ(bumperRec.enters, 1);
    EXPECT_EQ(bodyRec.lastOtherTag, "Ground");
}

// Keeps a copy of the latest collision it was told about.
class CollisionCatcher : public Component {
    GH_COMPONENT(CollisionCatcher)
public:
    Collision seen;
    void onCollisionEnter(const Collision& c) override { seen = c; }
};

TEST_F(ContactCallsTest, CollisionCarriesTheOtherPartyAndItsVelocity) {
    ground();
    RigidBody& b = box("Crate", {0, 3, 0}, glm::vec3(1.0f), 5.0f);
    CollisionCatcher& c = b.gameObject().addComponent<CollisionCatcher>();
    steps(120);
    // Stops the test here if no call came, since the next line follows a pointer from the same
    // collision.
    ASSERT_NE(c.seen.collider, nullptr);
    EXPECT_EQ(c.seen.gameObject->name, "Ground");
    // The ground has no body, so only its collider and object are given.
    EXPECT_EQ(c.seen.rigidbody, nullptr);
    // Falling 2.5 m: about 7 m/s downwards, relative to the still ground.
    EXPECT_NEAR(c.seen.relativeVelocity.y, -7.0f, 0.5f);
    // The first step of the contact takes some of the 35 N·s the crate brought, never more.
    EXPECT_GT(c.seen.impulse, 1.0f);
    // 5 kg at 7.5 m/s is 37.5 N·s, slightly above what the crate carries.
    EXPECT_LT(c.seen.impulse, 5.0f * 7.5f);
    for (const ContactPoint& p : c.seen.contacts) EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f);  // pushes the crate up
}

TEST_F(ContactCallsTest, DeactivatingAndRemovingInsideCallsIsSafe) {
    physics().setGravity({0, 0, 0});
    GameObject& gate = engine.createObject("Gate");
    auto& trig = gate.addComponent<BoxCollider>();
    trig.isTrigger = true;
    trig.size = {2, 2, 2};
    CallRecorder& gateRec = gate.addComponent<CallRecorder>();
    // Both balls enter in the same step; the first call takes both out of play.
    std::vector<RigidBody*> balls;
    for (int i = 0; i < 2; ++i) {
        GameObject& ball = engine.createObject("Ball" + std::to_string(i));
        // The balls sit at y = -0.25 and 0.25 with radius 0.2, which leaves 0.1 between them. They
        // never touch each other, and with equal x and speed they reach the gate together.
        ball.transform().setPosition({-3, float(i) * 0.5f - 0.25f, 0});
        ball.addComponent<SphereCollider>().radius = 0.2f;
        balls.push_back(&ball.addComponent<RigidBody>());
    }
    // This runs while the step is still handing out its calls, so the enter of the other ball must
    // be dropped, not delivered to an object that has gone. The setActive after destroy relies on
    // the object living at least until the callback returns.
    gateRec.onEnter = [&](GameObject&) {
        balls[0]->gameObject().setActive(false);
        engine.destroy(balls[1]->gameObject());
        balls[1]->gameObject().setActive(false);
    };
    steps(1);
    for (RigidBody* b : balls) b->setVelocity({5, 0, 0});
    steps(120);
    // Two balls arrived, but the one called second was already out of play.
    EXPECT_EQ(gateRec.triggerEnters, 1);
    EXPECT_EQ(gateRec.triggerExits, 0);  // parties that leave the world end their pairs quietly
    // Cleared before the second entry, as the callback would otherwise reach for balls[1], whose
    // object has been destroyed.
    gateRec.onEnter = nullptr;
    balls[0]->gameObject().setActive(true);
    balls[0]->gameObject().transform().setPosition({0, 0, 0});
    steps(2);
    // Coming back into the gate counts as a new meeting: one from before plus one now.
    EXPECT_EQ(gateRec.triggerEnters, 2);
}

// Things at rest for a while keep their broadphase boxes; the first move after must still count.
struct LongRestCase {
    const char* what;
    bool moveTheTrigger;  // else the box, asleep by then, is put into the trigger
};

// GoogleTest prints this text for a failing case in place of the raw bytes of the struct.
void PrintTo(const LongRestCase& c, std::ostream* os) { *os << c.what; }

class LongRestTest : public PhysicsFixture, public ::testing::WithParamInterface<LongRestCase> {};

TEST_P(LongRestTest, WhatMovesAfterwardsIsStillMet) {
    const LongRestCase& c = GetParam();
    ground();
    GameObject& gate = engine.createObject("Gate");
    gate.transform().setPosition({0, 0.5f, 0});
    gate.addComponent<BoxCollider>().isTrigger = true;
    CallRecorder& rec = gate.addComponent<CallRecorder>();
    RigidBody& crate = box("Crate", {6, 0.5f, 0});
    steps(300);
    // The case proves nothing unless the crate really sleeps and has not met the gate yet, so both
    // are required before the move.
    ASSERT_TRUE(crate.isSleeping());
    ASSERT_EQ(rec.triggerEnters, 0);
    // Either way the two end up in one place, at x = 6 or at x = 0.
    if (c.moveTheTrigger) gate.transform().setPosition({6, 0.5f, 0});
    else crate.transform().setPosition({0, 0.5f, 0});
    steps(2);
    EXPECT_EQ(rec.triggerEnters, 1);
    RaycastHit hit;
    // The ray comes down over the crate's present place. It must find the crate there and pass
    // over the trigger that overlaps it.
    ASSERT_TRUE(physics().raycast({c.moveTheTrigger ? 6.0f : 0.0f, 5, 0}, {0, -1, 0}, 10.0f, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "Crate");
}

// Test names may hold only letters, digits and underscores, so the last argument gives a short
// word instead of the `what` sentence.
INSTANTIATE_TEST_SUITE_P(Moves, LongRestTest,
                         ::testing::Values(LongRestCase{"trigger moved onto a box at rest", true},
                                           LongRestCase{"box asleep put into a trigger", false}),
                         [](const auto& info) { return info.param.moveTheTrigger ? "Trigger" : "Box"; });

TEST_F(ContactCallsTest, DisabledTriggerReportsNothing) {
    CallRecorder *gate = nullptr, *ball = nullptr;
    ballThroughTrigger(gate, ball);
    // The ball is still outside the gate here, so no pair has begun that would have to be ended.
    gate->gameObject().getComponent<BoxCollider>()->setEnabled(false);
    steps(180);
    EXPECT_EQ(gate->triggerEnters + ball->triggerEnters, 0);
}

TEST_F(ContactCallsTest, SteadyStepsAllocateNothing) {
    ground();
    for (int i = 0; i < 20; ++i) {
        GameObject& z = engine.createObject("Z" + std::to_string(i));
        // Five columns and four rows, 0.9 apart: i = 7 is column 2, row 1, at x = 1.8 and z = 0.9.
        z.transform().setPosition({float(i % 5) * 0.9f, 1.0f, float(i / 5) * 0.9f});
        z.addComponent<CapsuleCollider>();
        // Sleeping bodies would leave the measured steps with little to do.
        z.addComponent<RigidBody>().neverSleep = true;
        z.addComponent<CallRecorder>();
    }
    GameObject& gate = engine.createObject("Gate");
    gate.addComponent<BoxCollider>().isTrigger = true;
    gate.transform().setPosition({0, 1, 0});
    steps(120);  // settled: every pair is known, every buffer has its size
    EXPECT_EQ(AllocationCounter::during([&] {
                  // Calls the physics step directly, so allocations made elsewhere in a frame are
                  // not counted.
                  for (int i = 0; i < 60; ++i) physics().fixedStep(engine);
              }),
              0);
}

}  // namespace gh::test
