// Posing of primitive models: limbs swing by pose, wheels spin and steer, zombies lie down.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/ModelPose.h"

namespace gh {
namespace {

ModelPart limb(PartRole role) {
    ModelPart p;
    p.role = role;
    p.size = {0.2f, 0.6f, 0.2f};
    p.offset = {0.0f, 1.0f, 0.0f};
    return p;
}

PoseState at(const char* pose, float time, float sinceChange = 5.0f) {
    PoseState s;
    s.pose = pose;
    s.time = time;
    s.sinceChange = sinceChange;
    return s;
}

glm::vec3 apply(const glm::mat4& m, glm::vec3 p) { return glm::vec3(m * glm::vec4(p, 1.0f)); }

TEST(ModelPose, WalkingSwingsLegsAgainstEachOtherAndArmsAgainstTheirLeg) {
    const PoseState s = at("walk", 0.18f);  // near the top of the swing
    const float legL = ModelPose::swingDegrees(PartRole::LegLeft, s);
    const float legR = ModelPose::swingDegrees(PartRole::LegRight, s);
    const float armL = ModelPose::swingDegrees(PartRole::ArmLeft, s);
    EXPECT_GT(std::abs(legL), 10.0f);
    EXPECT_FLOAT_EQ(legL, -legR);
    EXPECT_FLOAT_EQ(armL, -legL);
}

TEST(ModelPose, PosesMoveTheRightParts) {
    struct Case {
        const char* pose;
        PartRole role;
        bool moves;
    };
    const Case cases[] = {
        {"idle", PartRole::ArmLeft, false}, {"walk", PartRole::ArmLeft, true},  {"run", PartRole::LegRight, true},
        {"attack", PartRole::ArmRight, true}, {"attack", PartRole::LegLeft, false}, {"walk", PartRole::Fixed, false},
        {"down", PartRole::ArmLeft, false}, {"no such pose", PartRole::LegLeft, false},
    };
    for (const Case& c : cases) {
        const float swing = ModelPose::swingDegrees(c.role, at(c.pose, 0.18f));
        EXPECT_EQ(std::abs(swing) > 1.0f, c.moves) << c.pose << " role " << int(c.role) << " swing " << swing;
    }
}

TEST(ModelPose, AttackingArmsReachForward) {
    // A hanging arm's hand ends up in front (-Z) of the shoulder.
    const ModelPart arm = limb(PartRole::ArmRight);
    const glm::vec3 hand = apply(ModelPose::part(arm, at("attack", 0.0f)), {0.0f, -0.5f, 0.0f});
    const glm::vec3 shoulder = arm.offset + glm::vec3(0.0f, 0.3f, 0.0f);
    EXPECT_LT(hand.z, shoulder.z - 0.4f);
}

TEST(ModelPose, LimbsSwingAboutTheirTopEnd) {
    const ModelPart leg = limb(PartRole::LegLeft);
    const glm::mat4 m = ModelPose::part(leg, at("run", 0.1f));
    const glm::vec3 hip = apply(m, {0.0f, 0.5f, 0.0f});
    const glm::vec3 foot = apply(m, {0.0f, -0.5f, 0.0f});
    EXPECT_NEAR(glm::distance(hip, leg.offset + glm::vec3(0.0f, 0.3f, 0.0f)), 0.0f, 1e-4f);
    EXPECT_GT(std::abs(foot.z), 0.1f);
}

TEST(ModelPose, LyingDownEasesInAndEndsNearlyFlat) {
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const glm::vec3 start = glm::mat3(ModelPose::root(at("down", 0.0f, 0.0f))) * up;
    const glm::vec3 half = glm::mat3(ModelPose::root(at("down", 0.15f, 0.15f))) * up;
    const glm::vec3 flat = glm::mat3(ModelPose::root(at("down", 2.0f, 2.0f))) * up;
    EXPECT_NEAR(start.y, 1.0f, 1e-5f);
    EXPECT_GT(half.y, flat.y);
    EXPECT_LT(half.y, 0.95f);
    EXPECT_LT(std::abs(flat.y), 0.05f);
}

TEST(ModelPose, WheelsSpinAboutTheAxleAndOnlySteeringWheelsTurn) {
    ModelPart wheel;
    wheel.shape = PrimitiveShape::Cylinder;
    wheel.size = {1.0f, 0.4f, 1.0f};
    wheel.rotation = {0.0f, 0.0f, 90.0f};  // the cylinder lies along X
    wheel.offset = {1.0f, 0.5f, -1.0f};
    wheel.role = PartRole::Wheel;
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

}  // namespace
}  // namespace gh
