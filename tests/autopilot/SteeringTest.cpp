/*
 * Checks the driving decisions of the autopilot by handing it a made-up view of the truck and
 * reading the controls it returns. No physics runs, so the truck never moves, whatever the
 * controls say; a test plays out time by calling drive() again and again with the same frame
 * length. Steering keeps state between calls, such as how long it has been stuck, reversing or
 * running on after a hit. Events like hitTarget() or breakOut() set that state first, and the
 * following drive() calls show it.
 */
#include <gtest/gtest.h>

#include "autopilot/Steering.h"

using namespace gh;

namespace {

// The step handed to each call, in seconds. Dividing one of the settings' times by it gives the
// number of calls that time lasts.
constexpr float Frame = 1.0f / 60.0f;

// The truck at the origin facing -Z (the engine's forward), right along +X.
TruckView truckAt(float kmh) {
    // The view's other values keep their defaults, so a target's coordinates read directly as
    // offsets from the truck: {20, 0, -40} is 20 to the right and 40 ahead.
    TruckView t;
    t.speedKmh = kmh;
    return t;
}

}  // namespace

TEST(Steering, AnswersWhereTheTargetIs) {
    struct Case {
        const char* what;
        glm::vec3 target;
        float kmh;
        // Only the side of the steering is fixed here, not its amount: 1 is right, -1 is left and
        // 0 means straight.
        float throttle, brake, steerSign;
    };
    // The same direction gets different answers by speed. {40, 0, -5} lies about 83 degrees off
    // the nose: at 60 km/h the truck brakes, at 10 it drives round under full throttle. {12, 0,
    // -6}, about 63 degrees off and 13 m away, is braked for at 20 already.
    const Case cases[] = {
        {"straight ahead: full throttle, wheels straight", {0, 0, -40}, 30, 1, 0, 0},
        {"ahead and right: steers right", {20, 0, -40}, 30, 1, 0, 1},
        {"ahead and left: steers left", {-20, 0, -40}, 30, 1, 0, -1},
        {"a sharp turn at speed: slows", {40, 0, -5}, 60, 0, 0.6f, 1},
        {"a sharp turn slowly: drives round", {40, 0, -5}, 10, 1, 0, 1},
        {"near, in a sharp turn, slowly: drives round", {12, 0, -6}, 10, 1, 0, 1},
        {"near, in a sharp turn, at speed: slows more", {12, 0, -6}, 20, 0, 0.6f, 1},
        {"far behind: turns round ahead", {5, 0, 60}, 20, 1, 0, 1},
    };
    AutopilotSettings settings;
    for (const Case& c : cases) {
        // A new Steering for each case, since timers left by one case would change the answer in
        // the next.
        Steering s(settings);
        const DrivingControls d = s.drive(truckAt(c.kmh), {c.target}, {}, Frame);
        EXPECT_FLOAT_EQ(d.throttle, c.throttle) << c.what;
        EXPECT_FLOAT_EQ(d.brake, c.brake) << c.what;
        if (c.steerSign == 0) EXPECT_NEAR(d.steer, 0.0f, 1e-6f) << c.what;
        else EXPECT_GT(d.steer * c.steerSign, 0.0f) << c.what;
    }
}

TEST(Steering, WaitsARunUpAwayFacingAWalkerLyingDown) {
    struct Case {
        const char* what;
        glm::vec3 target;
        float throttle, brake, steerSign;
    };
    // Distance decides first: at 4 m the truck backs off. The other three targets are all about 15
    // to 16 m away, so there the direction decides between standing still and creeping round at
    // 0.4 throttle.
    const Case cases[] = {
        {"too near: backs straight off", {0, 0, -4}, 0, 1, 0},
        {"a run-up away, facing it: stands", {0, 0, -15}, 0, 0, 0},
        {"a run-up away, off to the right: comes round slowly", {15, 0, -2}, 0.4f, 0, 1},
        {"behind on the left: comes round slowly", {-6, 0, 15}, 0.4f, 0, -1},
    };
    AutopilotSettings settings;
    for (const Case& c : cases) {
        Steering s(settings);
        const DrivingControls d = s.waitFor(truckAt(0), c.target, Frame);
        EXPECT_FLOAT_EQ(d.throttle, c.throttle) << c.what;
        EXPECT_FLOAT_EQ(d.brake, c.brake) << c.what;
        if (c.steerSign == 0) EXPECT_NEAR(d.steer, 0.0f, 1e-6f) << c.what;
        else EXPECT_GT(d.steer * c.steerSign, 0.0f) << c.what;
    }
}

TEST(Steering, SteersAtTheFirstCornerFarEnoughAhead) {
    AutopilotSettings settings;
    Steering s(settings);
    // The first corner is under the look-ahead distance: the one after it (to the left) counts.
    const std::vector<glm::vec3> route{{1, 0, -2}, {-30, 0, -30}, {-30, 0, -90}};
    EXPECT_LT(s.drive(truckAt(30), route, {}, Frame).steer, 0.0f);
}

TEST(Steering, BacksOutWhenPushingGetsNowhere) {
    AutopilotSettings settings;
    Steering s(settings);
    const std::vector<glm::vec3> route{{10, 0, -40}};
    // The cast rounds down, so the extra two frames make sure the stuck time has really passed.
    const int stuckFrames = int(settings.stuckSeconds / Frame) + 2;
    for (int i = 0; i < stuckFrames; ++i) s.drive(truckAt(0), route, {}, Frame);
    ASSERT_TRUE(s.reversing());
    const DrivingControls back = s.drive(truckAt(0), route, {}, Frame);
    EXPECT_EQ(back.brake, 1.0f);
    EXPECT_EQ(back.throttle, 0.0f);
    // The route lies to the right, so the push had the wheels to the right. Backing up with the
    // wheels to the left still swings the nose to the right, towards the route.
    EXPECT_LT(back.steer, 0.0f) << "the wheels turn against the way it pushed";
    // The reverse runs by time, counted by the calls themselves. One call was already spent on the
    // check above, and one extra frame makes up for the rounding.
    for (int i = 0; i < int(settings.reverseSeconds / Frame) + 1; ++i) s.drive(truckAt(4), route, {}, Frame);
    EXPECT_FALSE(s.reversing());
    EXPECT_EQ(s.drive(truckAt(4), route, {}, Frame).throttle, 1.0f);
}

TEST(Steering, MovingTrucksAreNotStuck) {
    AutopilotSettings settings;
    Steering s(settings);
    // Ten seconds of driving on the same view: the position never changes here, so it is the speed
    // in the view that keeps the truck from counting as stuck.
    for (int i = 0; i < 600; ++i) s.drive(truckAt(40), {{0, 0, -40}}, {}, Frame);
    EXPECT_FALSE(s.reversing());
}

TEST(Steering, DrivesOnThroughAHitThenTurnsBack) {
    AutopilotSettings settings;
    Steering s(settings);
    const std::vector<glm::vec3> behind{{10, 0, 20}};
    s.hitTarget();
    // If the second call added its time to the first, the truck would still be running straight
    // when the last check expects it to turn.
    s.hitTarget();  // still touching: the same run, not a longer one
    const DrivingControls d = s.drive(truckAt(20), behind, {}, Frame);
    EXPECT_EQ(d.throttle, 1.0f);
    EXPECT_EQ(d.brake, 0.0f);
    EXPECT_EQ(d.steer, 0.0f) << "straight on, keeping its speed";
    for (int i = 0; i < int(settings.runPastSeconds / Frame) + 1; ++i) s.drive(truckAt(30), behind, {}, Frame);
    EXPECT_GT(s.drive(truckAt(30), behind, {}, Frame).steer, 0.0f) << "the run over, it turns back";
}

TEST(Steering, KeepsRollingWhileZombiesAttack) {
    AutopilotSettings settings;
    // Waiting by a walker lying down: backing off slowly, unless zombies attack.
    Steering calm(settings);
    EXPECT_EQ(calm.waitFor(truckAt(0), {0, 0, -4}, Frame).brake, 1.0f);
    Steering attacked(settings);
    attacked.underAttack(true);
    // Both speeds are tried because the answer must not depend on the truck rolling already: from
    // a standstill it also gets full throttle instead of the reverse a calm truck picks.
    for (const float kmh : {0.0f, 10.0f}) {
        const DrivingControls d = attacked.waitFor(truckAt(kmh), {0, 0, -4}, Frame);
        EXPECT_EQ(d.brake, 0.0f) << kmh;
        EXPECT_EQ(d.throttle, 1.0f) << kmh;
        EXPECT_NE(d.steer, 0.0f) << "circles it at " << kmh;
    }
    // A stall is got out of sooner.
    const std::vector<glm::vec3> route{{10, 0, -40}};
    Steering stalled(settings);
    stalled.underAttack(true);
    for (int i = 0; i < int(settings.attackedStuckSeconds / Frame) + 2; ++i) stalled.drive(truckAt(0), route, {}, Frame);
    EXPECT_TRUE(stalled.reversing());
    // The control for the check above: after the same number of frames a truck that isn't attacked
    // is still pushing, so the shorter limit comes from the attack alone.
    Steering calmStall(settings);
    for (int i = 0; i < int(settings.attackedStuckSeconds / Frame) + 2; ++i) calmStall.drive(truckAt(0), route, {}, Frame);
    EXPECT_FALSE(calmStall.reversing());
}

TEST(Steering, SwervesAndGetsAway) {
    AutopilotSettings settings;
    struct Case {
        const char* what;
        bool shake;  // else get away
        glm::vec3 from;
        float throttle, brake, steerSign;
    };
    const Case cases[] = {
        {"a target riding the bumper on the right: swerves left", true, {1, 0, -3}, 1, 0, -1},
        {"on the left: swerves right", true, {-1, 0, -3}, 1, 0, 1},
        {"an attacker in front: backs straight off", false, {0, 0, -2}, 0, 1, 0},
        {"an attacker behind: drives straight on", false, {0, 0, 2}, 1, 0, 0},
    };
    for (const Case& c : cases) {
        Steering s(settings);
        // The manoeuvre is set before drive() and wins over the route. The route below is straight
        // ahead, which alone would give full throttle and no steering, so a swerve or a reverse
        // can only come from the manoeuvre.
        if (c.shake) s.shakeOff(truckAt(2), c.from);
        else s.getAway(truckAt(2), c.from);
        const DrivingControls d = s.drive(truckAt(2), {{0, 0, -40}}, {}, Frame);
        EXPECT_FLOAT_EQ(d.throttle, c.throttle) << c.what;
        EXPECT_FLOAT_EQ(d.brake, c.brake) << c.what;
        if (c.steerSign == 0) EXPECT_EQ(d.steer, 0.0f) << c.what;
        else EXPECT_GT(d.steer * c.steerSign, 0.0f) << c.what;
    }
}

TEST(Steering, PassesBesideSmallObstaclesAndUsesTheNitroOnLongStraights) {
    AutopilotSettings settings;
    struct Case {
        const char* what;
        glm::vec3 target;
        std::vector<glm::vec3> props;
        float steerSign;
        bool nitro;
    };
    // The barrel cases place it at 10 m on the straight line. With the target 60 m off and 1 m to
    // one side, the truck passes on that side and saves the nitro. A barrel 4 m to the side
    // changes nothing, and one only 2 m short of the target is ignored so that the target still
    // gets hit.
    const Case cases[] = {
        {"a long clear straight: nitro", {0, 0, -80}, {}, 0, true},
        {"a short one: none", {0, 0, -30}, {}, 0, false},
        {"a barrel in the way, target a little right: passes it on the right", {1, 0, -60}, {{0, 0, -10}}, 1, false},
        {"target a little left: passes it on the left", {-1, 0, -60}, {{0, 0, -10}}, -1, false},
        {"a barrel off to the side: straight on", {0, 0, -80}, {{4, 0, -10}}, 0, true},
        {"a barrel just short of the target: hits the target", {0, 0, -12}, {{0, 0, -10}}, 0, false},
    };
    for (const Case& c : cases) {
        Steering s(settings);
        const DrivingControls d = s.drive(truckAt(40), {c.target}, c.props, Frame);
        if (c.steerSign == 0) EXPECT_NEAR(d.steer, 0.0f, 1e-6f) << c.what;
        else EXPECT_GT(d.steer * c.steerSign, 0.0f) << c.what;
        EXPECT_EQ(d.nitro, c.nitro) << c.what;
    }
}

TEST(Steering, GetsRoomFromATargetTooNearToTurnOnto) {
    AutopilotSettings settings;
    Steering s(settings);
    // The target is about 4.5 m away and well over 90 degrees off the nose. Turning at once would
    // only circle it, so the truck first drives straight on to gain distance.
    const DrivingControls d = s.drive(truckAt(5), {{4, 0, 2}}, {}, Frame);  // beside and a little behind
    EXPECT_EQ(d.throttle, 1.0f);
    EXPECT_EQ(d.steer, 0.0f);
}

TEST(Steering, BacksOffToTurnWhenAWallStandsAhead) {
    // A target close beside and a little behind: straight on for room, unless a wall is there.
    AutopilotSettings settings;
    struct Case {
        const char* what;
        float clearAhead;
        float throttle, brake, steerSign;
    };
    const Case cases[] = {
        {"open ahead: straight on", 20, 1, 0, 0},
        {"a wall ahead: backs off, the nose swinging right towards it", 3, 0, 1, -1},
    };
    for (const Case& c : cases) {
        Steering s(settings);
        TruckView t = truckAt(2);
        // Only the free distance ahead differs between the two cases. The target is to the right
        // in both, and the left steer expected at 3 m is for reversing, which turns the nose to
        // the right.
        t.clearAhead = c.clearAhead;
        const DrivingControls d = s.drive(t, {{5, 0, 1}}, {}, Frame);
        EXPECT_FLOAT_EQ(d.throttle, c.throttle) << c.what;
        EXPECT_FLOAT_EQ(d.brake, c.brake) << c.what;
        if (c.steerSign == 0) EXPECT_EQ(d.steer, 0.0f) << c.what;
        else EXPECT_GT(d.steer * c.steerSign, 0.0f) << c.what;
    }
}

TEST(Steering, BreaksOutTurningTheOtherWayEachTime) {
    AutopilotSettings settings;
    // One object serves both rounds, because the side used last is remembered in it. The first
    // round compares with 0, so it accepts either side.
    Steering s(settings);
    float last = 0.0f;
    for (int i = 0; i < 2; ++i) {
        s.breakOut();
        const DrivingControls d = s.drive(truckAt(0), {{0, 0, -40}}, {}, Frame);
        EXPECT_EQ(d.brake, 1.0f) << "backs up";
        EXPECT_NE(d.steer, 0.0f);
        EXPECT_NE(d.steer, last) << "the other way from the time before";
        last = d.steer;
        // Longer than the short reverse of a stuck push.
        for (int f = 0; f < int(settings.reverseSeconds / Frame) + 2; ++f) s.drive(truckAt(3), {{0, 0, -40}}, {}, Frame);
        EXPECT_TRUE(s.reversing());
        // Together with the frames already spent, this goes past the whole break-out time, so the
        // second round starts with no reverse still running.
        for (int f = 0; f < int(settings.breakOutSeconds / Frame); ++f) s.drive(truckAt(3), {{0, 0, -40}}, {}, Frame);
        EXPECT_FALSE(s.reversing());
    }
}

TEST(Steering, RunsOnForRoomWithoutSpeedingUp) {
    // Running on through a hit or for room to turn: the throttle only while slow, so a wall met
    // on the way is not ridden up at full speed.
    AutopilotSettings settings;
    struct Case {
        const char* what;
        float kmh;
        float throttle;
    };
    const Case cases[] = {
        {"slow: the throttle", 20, 1},
        {"at hitting speed already: it lets go", 50, 0},
    };
    for (const Case& c : cases) {
        Steering s(settings);
        // The hit starts the straight run, so the target behind on the right draws no steering at
        // either speed, and only the throttle tells the two cases apart.
        s.hitTarget();
        const DrivingControls d = s.drive(truckAt(c.kmh), {{10, 0, 20}}, {}, Frame);
        EXPECT_FLOAT_EQ(d.throttle, c.throttle) << c.what;
        EXPECT_EQ(d.steer, 0.0f) << c.what;
    }
}
