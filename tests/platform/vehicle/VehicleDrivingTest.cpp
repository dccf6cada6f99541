/*
 * Drives the fixture's truck by code over flat ground and checks its motion against wide bounds,
 * then checks that physics steps allocate nothing and that a repeated drive matches bit for bit.
 * Controls given through hold stay in force until the next hold, so a test alternates hold with
 * seconds. Many tests let a first second pass so that the truck can settle on its suspension.
 */
#include <cstring>
#include <glm/geometric.hpp>

#include "TestEngine.h"
#include "TruckFixture.h"
#include "support/AllocationCounter.h"

namespace gh::test {

using VehicleDrivingTest = TruckFixture;

// The box reaches 0.15 m below the truck's origin (centre 0.3, half height 0.45), so an origin
// above 1 m leaves more than 0.85 m under the chassis.
TEST_F(VehicleDrivingTest, StandsOnItsWheelsAtRest) {
    seconds(2);
    EXPECT_EQ(truck.wheelsOnGround(), 4);
    EXPECT_LT(truck.speedKmh(), 0.2f);
    EXPECT_NEAR(truck.transform().up().y, 1.0f, 1e-3f);
    // Suspension carries it: the chassis box stays well clear of the ground.
    EXPECT_GT(truck.transform().position().y, 1.0f);
}

TEST_F(VehicleDrivingTest, PullsAwayBriskAndSettlesAtTopSpeed) {
    seconds(1);
    const glm::vec3 start = truck.transform().position();
    hold(1.0f);
    seconds(2);
    EXPECT_GT(truck.speedKmh(), 10.0f);
    EXPECT_GT(truck.speedKmh(), 22.0f);  // about 30 km/h in 2 s
    EXPECT_LT(truck.speedKmh(), 45.0f);
    EXPECT_LT(truck.transform().position().z, start.z - 5.0f);  // forwards is -Z
    seconds(28);
    const float settled = truck.speedKmh();
    seconds(3);
    EXPECT_NEAR(truck.speedKmh(), settled, 1.0f);
    EXPECT_GT(settled, 80.0f);
    EXPECT_LT(settled, 95.0f);
    // Gears count from 1, so the top gear's number equals the count of gear speeds.
    EXPECT_EQ(truck.motor.gear(), int(truck.motor.gearTopSpeeds.size()));
}

TEST_F(VehicleDrivingTest, SpeedIsThreePointSixTimesTheChassisVelocityEveryStep) {
    hold(1.0f, 0.3f);
    seconds(1);
    for (int i = 0; i < 30; ++i) {
        engine.frame(Time::FixedStepTicks);
        EXPECT_FLOAT_EQ(truck.speedKmh(), 3.6f * glm::length(truck.body()->velocity()));
    }
}

// Heading in radians: 0 along -Z, growing as the truck turns right (clockwise from above).
float heading(const Vehicle& v) { return std::atan2(v.transform().forward().x, -v.transform().forward().z); }

TEST_F(VehicleDrivingTest, SteeringRightTurnsRightAndLeftTurnsLeft) {
    seconds(1);
    hold(0.6f, 1.0f);
    seconds(1);
    EXPECT_LT(truck.steerAngleDegrees(), 0.0f);
    // The reading starts after a second of steering, when the turn has built up. heading jumps by
    // a full turn at plus or minus pi, so differences are taken over half a second only.
    float before = heading(truck);
    seconds(0.5f);
    EXPECT_GT(heading(truck) - before, 0.2f);
    hold(0.6f, -1.0f);
    seconds(1);
    EXPECT_GT(truck.steerAngleDegrees(), 0.0f);
    before = heading(truck);
    seconds(0.5f);
    EXPECT_LT(heading(truck) - before, -0.2f);
}

TEST_F(VehicleDrivingTest, BrakeStopsThenBacksUp) {
    seconds(1);
    hold(1.0f);
    seconds(4);
    ASSERT_GT(truck.forwardSpeedKmh(), 40.0f);
    hold(0.0f, 0.0f, 1.0f);
    seconds(2.5f);
    EXPECT_LT(std::abs(truck.forwardSpeedKmh()), 5.0f);
    seconds(3);
    EXPECT_LT(truck.forwardSpeedKmh(), -5.0f);
    EXPECT_GE(truck.forwardSpeedKmh(), -truck.motor.reverseTopSpeedKmh - 1.0f);
}

TEST_F(VehicleDrivingTest, HandbrakeSlowsARollingTruck) {
    seconds(1);
    hold(1.0f);
    seconds(3);
    const float rolling = truck.speedKmh();
    hold(0.0f, 0.0f, 0.0f, false, true);
    seconds(1.5f);
    EXPECT_LT(truck.speedKmh(), rolling * 0.5f);
}

TEST_F(VehicleDrivingTest, NitroPullsHarderAndPastTheTopSpeed) {
    seconds(1);
    hold(1.0f);
    seconds(4);
    const float plain = truck.speedKmh();
    // A second world gives the boosted truck the same start: 60 frames to settle, then 240 to
    // match the four seconds of the plain run. The last 1500 frames, 25 s, let it reach its own
    // top speed.
    Engine other;
    gh::test::setUpEngine(other, {gh::ServiceSlot::Physics});
    other.createObject("Ground").addComponent<PlaneCollider>();
    Vehicle& boosted = makeTruck(other);
    DrivingControls c;
    c.nitro = true;
    for (int i = 0; i < 60; ++i) other.frame(Time::FixedStepTicks);
    boosted.setControls(c);
    for (int i = 0; i < 240; ++i) other.frame(Time::FixedStepTicks);
    EXPECT_GT(boosted.speedKmh(), plain + 5.0f);
    for (int i = 0; i < 1500; ++i) other.frame(Time::FixedStepTicks);
    EXPECT_GT(boosted.speedKmh(), truck.motor.topSpeedKmh() + 5.0f);
}

TEST_F(VehicleDrivingTest, KinematicSwitchStopsTheTruckWhereItIs) {
    seconds(1);
    hold(1.0f);
    seconds(3);
    ASSERT_GT(truck.speedKmh(), 20.0f);
    truck.body()->isKinematic = true;
    // One frame lets the switch take effect before the place is noted; from there the position
    // must match exactly.
    seconds(1.0f / 60.0f);
    const glm::vec3 stopped = truck.transform().position();
    seconds(2);  // throttle still held
    EXPECT_EQ(truck.transform().position(), stopped);
    EXPECT_EQ(truck.speedKmh(), 0.0f);
}

// Low kerbs across the road, taken at speed with the wheel swinging side to side.
TEST_F(VehicleDrivingTest, StaysUprightOverBumpsAndHardTurns) {
    // Kerbs stand 12 m apart from z = -15 to -147, turned -20, 0 and 20 degrees in turn. Each is
    // sunk a little, so its top is at 0.1 + 0.175 = 0.275 m.
    for (int i = 0; i < 12; ++i) {
        GameObject& kerb = engine.createObject("Kerb");
        kerb.transform().setPosition({0, 0.1f, -15.0f - 12.0f * float(i)});
        kerb.transform().setEulerAngles({0, float(i % 3) * 20.0f - 20.0f, 0});
        kerb.addComponent<BoxCollider>().size = {30, 0.35f, 0.8f};
    }
    seconds(1);
    hold(1.0f);
    seconds(5);
    for (int i = 0; i < 8; ++i) {
        hold(1.0f, i % 2 ? 1.0f : -1.0f);
        seconds(1.0f);
        EXPECT_GT(truck.transform().up().y, 0.6f) << "swerve " << i;
    }
    hold(0.0f);
    seconds(3);
    EXPECT_GT(truck.transform().up().y, 0.95f);
    EXPECT_EQ(truck.wheelsOnGround(), 4);
}

TEST_F(VehicleDrivingTest, ControlsComeFromTheInputServiceByDefault) {
    Engine e;
    gh::test::setUpEngine(e, {gh::ServiceSlot::Physics, gh::ServiceSlot::Input});
    e.createObject("Ground").addComponent<PlaneCollider>();
    Vehicle& v = makeTruck(e);
    DrivingControls c;
    c.throttle = 1.0f;
    // The hold lasts exactly as long as the loop, so the throttle is still on when the controls
    // are read.
    e.input().scripted().hold(c, 120);
    for (int i = 0; i < 120; ++i) e.frame(Time::FixedStepTicks);
    EXPECT_GT(v.speedKmh(), 10.0f);
    EXPECT_EQ(v.controls().throttle, 1.0f);
}

TEST_F(VehicleDrivingTest, DrivingStepsAllocateNothing) {
    hold(1.0f, 0.5f);
    // Storage that grows on first use gets its size here, outside the count.
    seconds(2);
    EXPECT_EQ(AllocationCounter::during([&] {
                  for (int i = 0; i < 60; ++i) engine.physics().fixedStep(engine);
              }),
              0);
    EXPECT_GT(truck.speedKmh(), 10.0f);
}

namespace {

// Inputs depend on the frame number alone, so two runs get the same drive. The handbrake is on for
// frames 181 to 199 of each 200, and a point is kept every 60th frame, ten in all.
std::vector<glm::vec3> driveRoute() {
    Engine e(3);
    gh::test::setUpEngine(e, {gh::ServiceSlot::Physics});
    e.createObject("Ground").addComponent<PlaneCollider>();
    Vehicle& v = makeTruck(e);
    std::vector<glm::vec3> trail;
    for (int f = 0; f < 600; ++f) {
        DrivingControls c;
        c.throttle = 1.0f;
        c.steer = std::sin(float(f) * 0.02f);
        c.handbrake = f % 200 > 180;
        v.setControls(c);
        e.frame(Time::FixedStepTicks);
        if (f % 60 == 0) trail.push_back(v.transform().position());
    }
    return trail;
}

}  // namespace

TEST(VehicleDeterminism, SameDriveTwiceGivesBitIdenticalPositions) {
    const auto a = driveRoute();
    const auto b = driveRoute();
    // memcmp reads a.size() points from both, so the sizes must agree first. It compares bits, so
    // even 0.0 against -0.0 would fail, and the last check rules out two trucks that never moved.
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(glm::vec3)), 0);
    EXPECT_GT(glm::length(a.back() - a.front()), 50.0f);
}

}  // namespace gh::test
