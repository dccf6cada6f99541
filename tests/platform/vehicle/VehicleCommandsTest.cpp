/*
 * Runs short text scripts against a truck on flat ground and checks the exit code the runner gives
 * back. Each test adds the Input service to the world GroundWorld has built, registers the vehicle
 * commands and hands the runner a callback that steps the engine by one frame. The script tables
 * feed two parametrised suites, one for driving and speed, one for the behind check.
 */
#include "TruckFixture.h"
#include "TestEngine.h"
#include "app/AreaCommands.h"
#include "app/ScriptRunner.h"
#include "platform/vehicle/FollowCamera.h"

namespace gh::test {

// The cases use exit code 0 for a script that passes, 1 for an expectation that does not hold, and
// 2 for a command with bad or missing arguments or an unknown object.
struct ScriptCase {
    const char* name;
    const char* script;
    int exitCode;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScriptCase.
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

class VehicleCommandsTest : public ::testing::TestWithParam<ScriptCase>, protected GroundWorld {};

TEST_P(VehicleCommandsTest, RunsAsExpected) {
    gh::test::setUpEngine(engine, {gh::ServiceSlot::Input});
    makeTruck(engine);
    ScriptRunner runner(engine, 1.0 / 60.0, [this] { engine.frame(Time::FixedStepTicks); });
    addVehicleCommands(runner);
    EXPECT_EQ(runner.runText(GetParam().script, "test"), GetParam().exitCode);
    // A held control ends with its command.
    EXPECT_EQ(engine.input().scripted().framesLeft(), 0);
}

// The numbers after drive are throttle, steer and seconds. Two cases make the same drive with
// opposite expectations, which shows that expect can fail as well as pass.
INSTANTIATE_TEST_SUITE_P(
    Scripts, VehicleCommandsTest,
    ::testing::Values(ScriptCase{"StandingStill", "drive 0 0 1\nexpect speed below 1\n", 0},
                      ScriptCase{"FullThrottle", "drive 1 0 2\nexpect speed above 10\n", 0},
                      ScriptCase{"FullThrottleIsNotSlow", "drive 1 0 2\nexpect speed below 10\n", 1},
                      ScriptCase{"BrakeSlows", "drive 1 0 3\nexpect speed above 35\nbrake 1\nexpect speed below 25\n", 0},
                      ScriptCase{"NegativeThrottleBacksUp", "drive -1 0 3\nexpect speed above 5\n", 0},
                      ScriptCase{"ThrottleOutOfRange", "drive 2 0 1\n", 2},
                      ScriptCase{"MissingSeconds", "drive 1 0\n", 2},
                      ScriptCase{"NotANumber", "brake soon\n", 2},
                      ScriptCase{"UnknownComparison", "expect speed near 3\n", 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A chase camera on the truck, and objects that each miss one of the conditions of "behind".
class ExpectBehindTest : public ::testing::TestWithParam<ScriptCase>, protected GroundWorld {};

TEST_P(ExpectBehindTest, RunsAsExpected) {
    gh::test::setUpEngine(engine, {gh::ServiceSlot::Input});
    Vehicle& truck = makeTruck(engine);
    engine.createObject("Chase").addComponent<FollowCamera>().follow(truck.gameObject());
    auto place = [&](const char* name, const glm::vec3& at, const glm::vec3& lookAt) {
        GameObject& o = engine.createObject(name);
        o.transform().setPosition(at);
        o.transform().lookAt(lookAt);
    };
    const glm::vec3 truckAt = truck.transform().position();
    // Ahead and LooksAway are both about 8.5 m from the truck (8 along, 3 up), inside the 12 m the
    // scripts allow, so only the side or the view direction can fail them.
    place("Ahead", truckAt + glm::vec3(0, 3, -8), truckAt);            // the truck faces -Z
    place("FarBehind", truckAt + glm::vec3(0, 3, 40), truckAt);
    place("LooksAway", truckAt + glm::vec3(0, 3, 8), truckAt + glm::vec3(0, 3, 20));
    ScriptRunner runner(engine, 1.0 / 60.0, [this] { engine.frame(Time::FixedStepTicks); });
    addVehicleCommands(runner);
    EXPECT_EQ(runner.runText(GetParam().script, "test"), GetParam().exitCode);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ExpectBehindTest,
    ::testing::Values(ScriptCase{"ChaseCameraWhileDriving", "drive 1 0.5 3\nexpect behind Chase 12\n", 0},
                      ScriptCase{"Ahead", "expect behind Ahead 12\n", 1},
                      ScriptCase{"TooFar", "expect behind FarBehind 12\n", 1},
                      ScriptCase{"LooksAway", "expect behind LooksAway 12\n", 1},
                      ScriptCase{"NoSuchObject", "expect behind Nobody 12\n", 2},
                      ScriptCase{"MissingMetres", "expect behind Chase\n", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VehicleCommandsNoVehicle, ExpectSpeedFailsWithoutATruckInPlay) {
    GroundWorld w;
    gh::test::setUpEngine(w.engine, {gh::ServiceSlot::Input});
    ScriptRunner runner(w.engine, 1.0 / 60.0, [&] { w.engine.frame(Time::FixedStepTicks); });
    addVehicleCommands(runner);
    // Standing still would meet "below 5", so exit code 1 shows that a missing truck is not read
    // as speed 0.
    EXPECT_EQ(runner.runText("expect speed below 5\n", "test"), 1);
}

}  // namespace gh::test
