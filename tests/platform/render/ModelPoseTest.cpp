// Posing of primitive models: a figure's stance by pose (walk, chase, run, attack, fall, rise),
// limbs swinging from their top end, wheels spinning, steering and riding their springs, and
// suspension arms following their wheel.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "FigurePart.h"
#include "platform/render/FigureMotion.h"
#include "platform/render/ModelPose.h"

namespace gh {
namespace {

constexpr float LegLength = 0.84f, HipHeight = 0.82f;

ModelPart limb(PartRole role, float x = 0.0f) { return test::figurePart(role, x, HipHeight, LegLength); }

// A walker's state: the pose held a while, at a speed, this far through its gait cycle.
PoseState figure(const char* pose, float speed = 1.2f, float stride = 0.25f, float time = 0.18f) {
    PoseState s;
    s.pose = pose;
    s.time = time;
    s.sinceChange = 5.0f;
    s.speed = speed;
    s.stride = stride;
    s.legLength = LegLength;
    s.hipHeight = HipHeight;
    s.stance = FigureMotion::shown(s);
    return s;
}

glm::vec3 apply(const glm::mat4& m, glm::vec3 p) { return glm::vec3(m * glm::vec4(p, 1.0f)); }

// Where a part's end lands in model space, the figure's whole-body motion included.
glm::vec3 endOf(const ModelPart& p, const PoseState& s, float end) {
    return apply(ModelPose::root(s) * ModelPose::part(p, s), {0.0f, end, 0.0f});
}

glm::vec3 figureUp(const PoseState& s) { return glm::normalize(glm::mat3(ModelPose::root(s)) * glm::vec3(0, 1, 0)); }

TEST(FigureMotion, WalkingSwingsLegsAgainstEachOtherAndEachArmAgainstItsLeg) {
    for (float seed : {0.2f, 0.7f}) {  // either leg the dragged one
        // A quarter and three quarters through the cycle, which starts at the figure's own seed.
        PoseState a = figure("walk", 1.2f, 1.25f - seed), b = figure("walk", 1.2f, 1.75f - seed);
        a.seed = b.seed = seed;
        const Stance sa = FigureMotion::held(a), sb = FigureMotion::held(b);
        for (int side = 0; side < 2; ++side) {
            const float leg = sa.leg[side] - sb.leg[side], arm = sa.arm[side] - sb.arm[side];
            EXPECT_GT(std::abs(leg), 15.0f) << "seed " << seed << " side " << side;
            EXPECT_LT(leg * arm, 0.0f) << "seed " << seed << " side " << side;
        }
        EXPECT_LT(sa.leg[0] * sa.leg[1], 0.0f) << "seed " << seed;
        // One leg drags: its swing is the smaller.
        const int dragged = seed < 0.5f ? 0 : 1;
        EXPECT_LT(std::abs(sa.leg[dragged]), std::abs(sa.leg[1 - dragged])) << "seed " << seed;
    }
}

// The hips drop as the legs part, so the lower foot stays on the ground through the cycle.
TEST(FigureMotion, FeetStayOnTheGroundThroughTheCycle) {
    const ModelPart legs[] = {limb(PartRole::LegLeft, -0.13f), limb(PartRole::LegRight, 0.13f)};
    struct Case {
        const char* pose;
        float speed;
        float hurry;
    };
    const Case cases[] = {{"walk", 1.2f, 0.0f}, {"walk", 2.0f, 0.0f}, {"walk", 1.2f, 1.0f}, {"attack", 0.0f, 0.0f},
                          {"walk", 0.0f, 0.0f}};
    for (const Case& c : cases)
        for (float stride = 0.0f; stride < 1.0f; stride += 0.05f) {
            PoseState s = figure(c.pose, c.speed, stride, stride);
            s.hurry = c.hurry;
            s.stance = FigureMotion::shown(s);
            const float lowest = std::min(endOf(legs[0], s, -0.5f).y, endOf(legs[1], s, -0.5f).y);
            // The capsule's end is its rounded sole, a leg's half width below the bone's end.
            EXPECT_NEAR(lowest, 0.0f, 0.035f) << c.pose << " at " << c.speed << " m/s, hurry " << c.hurry << ", stride "
                                              << stride;
        }
}

TEST(FigureMotion, TheGaitTurnsIntoARunWithSpeedAndTheRunPose) {
    struct Case {
        const char* pose;
        float speed;
        float run;
    };
    const Case cases[] = {{"walk", 1.2f, 0.0f}, {"walk", 2.0f, 0.0f}, {"walk", 6.0f, 1.0f},
                          {"run", 2.0f, 1.0f},  {"attack", 6.0f, 0.0f}, {"down", 6.0f, 0.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(FigureMotion::runShare(figure(c.pose, c.speed)), c.run) << c.pose << " " << c.speed;
    // A run covers more ground a cycle; a chase's steps are shorter and quicker than a walk's.
    PoseState walking = figure("walk"), chasing = figure("walk"), running = figure("run");
    chasing.hurry = 1.0f;
    EXPECT_GT(FigureMotion::cycleMetres(running), 1.8f * FigureMotion::cycleMetres(walking));
    EXPECT_LT(FigureMotion::cycleMetres(chasing), 0.8f * FigureMotion::cycleMetres(walking));
    // A run swings the legs further and leans into it.
    const Stance walk = FigureMotion::held(walking), run = FigureMotion::held(running);
    EXPECT_GT(std::abs(run.leg[1]), std::abs(walk.leg[1]) + 10.0f);
    EXPECT_GT(run.bend, walk.bend);
}

TEST(FigureMotion, AChaserReachesOutWithBothArms) {
    PoseState s = figure("walk");
    s.hurry = 1.0f;
    const Stance chase = FigureMotion::held(s);
    const Stance walk = FigureMotion::held(figure("walk"));
    for (int side = 0; side < 2; ++side) {
        EXPECT_GT(chase.arm[side], 60.0f) << side;
        EXPECT_LT(walk.arm[side], 45.0f) << side;
    }
}

TEST(FigureMotion, StandingStillDoesNotStep) {
    const Stance a = FigureMotion::held(figure("walk", 0.0f, 0.25f)), b = FigureMotion::held(figure("walk", 0.0f, 0.75f));
    EXPECT_NEAR(a.leg[0], b.leg[0], 1e-4f);
    EXPECT_NEAR(a.leg[1], 0.0f, 1e-4f);
}

TEST(ModelPose, PosesMoveTheRightParts) {
    struct Case {
        const char* pose;
        PartRole role;
        bool moves;
    };
    const Case cases[] = {
        {"walk", PartRole::ArmLeft, true},   {"run", PartRole::LegRight, true},   {"attack", PartRole::ArmRight, true},
        {"walk", PartRole::Wheel, false},    {"attack", PartRole::LegLeft, false}, {"down", PartRole::LegLeft, true},
    };
    for (const Case& c : cases) {
        ModelPart p = limb(c.role);
        // Against the same part in the same pose half a cycle on: a limb in motion has moved.
        const PoseState a = figure(c.pose, 1.5f, 0.25f, 0.1f), b = figure(c.pose, 1.5f, 0.75f, 0.4f);
        const float moved = glm::distance(apply(ModelPose::part(p, a), {0.0f, -0.5f, 0.0f}),
                                          apply(ModelPose::part(p, b), {0.0f, -0.5f, 0.0f}));
        if (c.pose == std::string("down")) {
            // Lying, a leg lies along the ground instead of standing.
            EXPECT_LT(endOf(p, a, 0.5f).y, 0.5f) << c.pose;
            continue;
        }
        EXPECT_EQ(moved > 0.05f, c.moves) << c.pose << " role " << int(c.role) << " moved " << moved;
    }
}

TEST(ModelPose, AttackingArmsReachForward) {
    // A hanging arm's hand ends up in front (-Z) of the shoulder whichever way the claws swipe.
    const ModelPart arm = limb(PartRole::ArmRight, 0.36f);
    for (float t : {0.0f, 0.15f, 0.3f}) {
        const PoseState s = figure("attack", 0.0f, 0.0f, t);
        const glm::vec3 hand = endOf(arm, s, -0.5f), shoulder = endOf(arm, s, 0.5f);
        EXPECT_LT(hand.z, shoulder.z - 0.3f) << t;
    }
}

TEST(ModelPose, LimbsSwingAboutTheirTopEnd) {
    const ModelPart leg = limb(PartRole::LegLeft);
    const PoseState s = figure("run", 6.0f, 0.25f);
    const glm::mat4 m = ModelPose::part(leg, s);
    const glm::vec3 hip = apply(m, {0.0f, 0.5f, 0.0f});
    const glm::vec3 foot = apply(m, {0.0f, -0.5f, 0.0f});
    EXPECT_NEAR(glm::distance(hip, leg.offset + glm::vec3(0.0f, 0.5f * LegLength, 0.0f)), 0.0f, 1e-4f);
    EXPECT_GT(std::abs(foot.z), 0.3f);
}

// A hit drops the figure like a weight: slow first, fast at the end, then flat on its back.
TEST(FigureMotion, AFallDropsOntoTheBackAndLiesFlat) {
    PoseState s = figure("walk");
    s.fromStance = s.stance;
    s.from = "walk";
    s.pose = "down";
    auto upAt = [&s](float t) {
        s.sinceChange = t;
        s.stance = FigureMotion::shown(s);
        return figureUp(s);
    };
    const glm::vec3 start = upAt(0.0f);
    const glm::vec3 half = upAt(0.5f * FigureMotion::FallSeconds);
    const glm::vec3 flat = upAt(FigureMotion::FallSeconds + 1.0f);
    EXPECT_GT(start.y, 0.98f);
    EXPECT_GT(half.y, std::cos(glm::radians(45.0f)));  // accelerating: less than half way at half time
    EXPECT_LT(half.y, 0.98f);
    EXPECT_LT(std::abs(flat.y), 0.05f);
    EXPECT_GT(flat.z, 0.95f);  // its head lies behind its feet
}

// Getting up: the upper body sits up first (folded at the hips over legs still on the ground),
// then the figure stands and walks on from the same stance the walk would show.
TEST(FigureMotion, ARiseSitsUpThenStandsAndEndsInTheNewPose) {
    PoseState s = figure("down");
    s.fromStance = s.stance;
    s.from = "down";
    s.pose = "walk";
    s.speed = 0.0f;
    auto at = [&s](float t) {
        s.sinceChange = t;
        s.stance = FigureMotion::shown(s);
        return s.stance;
    };
    const Stance lying = at(0.0f), sitting = at(0.4f * FigureMotion::RiseSeconds), up = at(FigureMotion::RiseSeconds);
    EXPECT_GT(lying.lean, 80.0f);
    EXPECT_GT(sitting.lean, 70.0f);                    // legs still along the ground
    EXPECT_LT(std::abs(sitting.lean - sitting.bend), 25.0f);  // the upper body near upright
    const Stance walking = FigureMotion::held(s);
    EXPECT_NEAR(up.lean, walking.lean, 1e-3f);
    EXPECT_NEAR(up.bend, walking.bend, 1e-3f);
    EXPECT_NEAR(up.arm[0], walking.arm[0], 1e-3f);
}

// Every change of pose starts from the stance shown before it, so nothing jumps.
TEST(FigureMotion, EveryChangeOfPoseStartsWhereTheFigureWas) {
    const char* poses[] = {"walk", "run", "attack", "down", "idle"};
    for (const char* from : poses)
        for (const char* to : poses) {
            if (std::string(from) == to) continue;
            PoseState s = figure(from, 1.2f, 0.3f, 0.7f);
            s.fromStance = s.stance;
            s.from = from;
            s.pose = to;
            s.sinceChange = 0.0f;
            const Stance now = FigureMotion::shown(s);
            EXPECT_NEAR(now.lean, s.fromStance.lean, 1e-3f) << from << " to " << to;
            EXPECT_NEAR(now.bend, s.fromStance.bend, 1e-3f) << from << " to " << to;
            EXPECT_NEAR(now.arm[1], s.fromStance.arm[1], 1e-3f) << from << " to " << to;
            EXPECT_NEAR(now.leg[0], s.fromStance.leg[0], 1e-3f) << from << " to " << to;
        }
}

ModelPart wheelPart(PartRole role, glm::vec3 at) {
    ModelPart wheel;
    wheel.shape = PrimitiveShape::Cylinder;
    wheel.size = {1.0f, 0.4f, 1.0f};
    wheel.rotation = {0.0f, 0.0f, 90.0f};  // the cylinder lies along X
    wheel.offset = at;
    wheel.role = role;
    return wheel;
}

TEST(ModelPose, WheelsSpinAboutTheAxleAndOnlySteeringWheelsTurn) {
    ModelPart wheel = wheelPart(PartRole::Wheel, {1.0f, 0.5f, -1.0f});
    PoseState s;
    s.wheelSpin = 1.5707963f;  // a quarter turn
    s.steerDegrees = 30.0f;

    // The top of the tyre has rolled forward to the front.
    const glm::vec3 top = apply(ModelPose::part(wheel, s), {0.5f, 0.0f, 0.0f}) - wheel.offset;
    EXPECT_NEAR(top.y, 0.0f, 1e-4f);
    EXPECT_NEAR(top.z, -0.5f, 1e-4f);

    // The axle of a fixed wheel stays along X; a steering wheel's turns towards the steering.
    s.wheelSpin = 0.0f;
    const glm::vec3 axleFixed = glm::mat3(ModelPose::part(wheel, s)) * glm::vec3(0.0f, 1.0f, 0.0f);
    wheel.role = PartRole::SteerWheel;
    const glm::vec3 axleSteer = glm::normalize(glm::mat3(ModelPose::part(wheel, s)) * glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_NEAR(std::abs(glm::normalize(axleFixed).x), 1.0f, 1e-4f);
    EXPECT_NEAR(std::abs(axleSteer.x), std::cos(glm::radians(30.0f)), 1e-4f);
    // Steering right swings the wheel's front edge (-Z) towards +X.
    const glm::vec3 front = glm::mat3(ModelPose::part(wheel, s)) * glm::vec3(0.0f, 0.0f, -0.5f);
    EXPECT_GT(front.x, 0.2f);
}

// Each wheel rides its own spring; an arm from the frame keeps its inner end where it is
// mounted and its outer end with the wheel.
TEST(ModelPose, WheelsAndSuspensionArmsFollowEachWheelsTravel) {
    PoseState s;
    s.wheelCount = 2;
    s.wheels[0] = {-1.15f, -1.5f, 0.2f};  // front left pushed up
    s.wheels[1] = {1.15f, -1.5f, -0.1f};  // front right hanging down
    const ModelPart left = wheelPart(PartRole::SteerWheel, {-1.15f, -0.75f, -1.5f});
    const ModelPart right = wheelPart(PartRole::SteerWheel, {1.15f, -0.75f, -1.5f});
    EXPECT_NEAR(apply(ModelPose::part(left, s), {0, 0, 0}).y, -0.55f, 1e-4f);
    EXPECT_NEAR(apply(ModelPose::part(right, s), {0, 0, 0}).y, -0.85f, 1e-4f);

    struct Case {
        float x;  // sign of the side the arm is on
        float rise;
    };
    for (const Case c : {Case{-1.0f, 0.2f}, Case{1.0f, -0.1f}}) {
        ModelPart arm;
        arm.shape = PrimitiveShape::Cylinder;
        arm.role = PartRole::Suspension;
        arm.size = {0.1f, 0.7f, 0.1f};
        arm.rotation = {0.0f, 0.0f, 90.0f};  // lying across the truck
        arm.offset = {c.x * 0.7f, -0.7f, -1.5f};
        const glm::mat4 m = ModelPose::part(arm, s);
        const glm::vec3 a = apply(m, {0.0f, 0.5f, 0.0f}), b = apply(m, {0.0f, -0.5f, 0.0f});
        const glm::vec3 inner = std::abs(a.x) < std::abs(b.x) ? a : b, outer = std::abs(a.x) < std::abs(b.x) ? b : a;
        EXPECT_NEAR(inner.x, c.x * 0.35f, 1e-4f) << c.x;
        EXPECT_NEAR(inner.y, -0.7f, 1e-4f) << c.x;
        EXPECT_NEAR(outer.x, c.x * 1.05f, 1e-4f) << c.x;
        EXPECT_NEAR(outer.y, -0.7f + c.rise, 1e-4f) << c.x;
        // The bar keeps its own thickness while it turns.
        EXPECT_NEAR(glm::length(glm::mat3(m) * glm::vec3(0, 0, 1)), 0.1f, 1e-4f) << c.x;
    }
    // Nothing to ride on: everything where the parts put it.
    EXPECT_NEAR(apply(ModelPose::part(left, PoseState{}), {0, 0, 0}).y, -0.75f, 1e-4f);
}

}  // namespace
}  // namespace gh
