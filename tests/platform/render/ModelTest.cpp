// Models follow their object: wheels roll with the distance moved, steering follows the turn,
// and the pose comes from the animator's table, each when the model is drawn (catchUp).
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/render/Model.h"

namespace gh {
namespace {

ModelPart wheel(PartRole role, float z) {
    ModelPart p;
    p.shape = PrimitiveShape::Cylinder;
    p.size = {0.4f, 1.0f, 1.0f};  // radius 0.5
    p.offset = {1.0f, 0.5f, z};
    p.role = role;
    return p;
}

// A frame followed by its drawing, which poses the model.
void drawnFrame(Engine& engine, Model& model) {
    engine.frameSeconds(1.0 / 60.0);
    model.catchUp();
}

struct Fixture {
    Engine engine;
    GameObject* truck;
    Model* model;
    Fixture() {
        truck = &engine.createObject("Truck");
        model = &truck->addComponent<Model>();
        model->parts = {wheel(PartRole::SteerWheel, -1.0f), wheel(PartRole::Wheel, 1.0f)};
        drawnFrame(engine, *model);
    }
    void frame() { drawnFrame(engine, *model); }
};

TEST(Model, WheelBaseAndRadiusComeFromTheWheelParts) {
    Fixture f;
    EXPECT_FLOAT_EQ(f.model->wheelBase(), 2.0f);
    EXPECT_FLOAT_EQ(f.model->wheelRadius(), 0.5f);
    f.model->parts.pop_back();
    EXPECT_FLOAT_EQ(f.model->wheelBase(), 0.0f);  // no fixed wheel to measure from
}

TEST(Model, WheelsRollByTheDistanceMovedForwardAndBackward) {
    Fixture f;
    f.truck->transform().setLocalPosition(f.truck->transform().localPosition() + glm::vec3(0.0f, 0.0f, -0.25f));  // forward is -Z
    f.frame();
    EXPECT_NEAR(f.model->poseState().wheelSpin, 0.5f, 1e-4f);  // 0.25 / radius 0.5
    f.truck->transform().setLocalPosition(f.truck->transform().localPosition() + glm::vec3(0.0f, 0.0f, 0.5f));
    f.frame();
    EXPECT_NEAR(f.model->poseState().wheelSpin, -0.5f, 1e-4f);
}

TEST(Model, SteeringFollowsTheWayTheObjectTurns) {
    for (float yaw : {-3.0f, 3.0f}) {
        Fixture f;
        for (int i = 0; i < 30; ++i) {
            Transform& t = f.truck->transform();
            t.setLocalPosition(t.localPosition() + t.forward() * 0.2f);
            t.rotate({0.0f, 1.0f, 0.0f}, yaw);  // positive yaw about up turns left
            f.frame();
        }
        const float steer = f.model->poseState().steerDegrees;
        if (yaw > 0.0f) EXPECT_LT(steer, -5.0f);
        else EXPECT_GT(steer, 5.0f);
        EXPECT_LE(std::abs(steer), f.model->maxSteerDegrees);
    }
}

TEST(Model, StandingStillKeepsWheelsAndTimeFrozenAtTimeScaleZero) {
    Fixture f;
    f.engine.time().setTimeScale(0.0f);
    const float before = f.model->poseState().time;
    f.truck->transform().setLocalPosition(f.truck->transform().localPosition() + glm::vec3(0.0f, 0.0f, -1.0f));
    f.frame();
    EXPECT_EQ(f.model->poseState().time, before);
    EXPECT_EQ(f.model->poseState().wheelSpin, 0.0f);
}

TEST(Model, PoseComesFromTheAnimatorOnTheObjectOrAParent) {
    Engine engine;
    GameObject& zombie = engine.createObject("Zombie");
    auto& animator = zombie.addComponent<Animator>();
    animator.poses = {{0, "walk"}, {1, "attack"}, {2, "down"}, {3, "run"}};
    GameObject& body = engine.createObject("Body", &zombie.transform());
    auto& model = body.addComponent<Model>();
    drawnFrame(engine, model);
    EXPECT_EQ(model.poseState().pose, "walk");
    animator.setInteger("Anim", 2);
    drawnFrame(engine, model);
    EXPECT_EQ(model.poseState().pose, "down");
    EXPECT_NEAR(model.poseState().sinceChange, 1.0f / 60.0f, 1e-5f);
}

// Headless nothing draws, so frames leave the pose alone; the first drawing catches up with the
// whole time and the whole distance, as frame-by-frame posing would have.
TEST(Model, FramesNobodyDrawsLeaveThePoseUntilItIsDrawn) {
    Fixture f;
    const PoseState before = f.model->poseState();
    for (int i = 0; i < 30; ++i) {
        f.truck->transform().setLocalPosition(f.truck->transform().localPosition() + glm::vec3(0.0f, 0.0f, -0.01f));
        f.engine.frameSeconds(1.0 / 60.0);
    }
    EXPECT_EQ(f.model->poseState().time, before.time);
    EXPECT_EQ(f.model->poseState().wheelSpin, before.wheelSpin);
    f.model->catchUp();
    EXPECT_NEAR(f.model->poseState().time, before.time + 0.5f, 1e-5f);
    EXPECT_NEAR(f.model->poseState().wheelSpin, 0.6f, 1e-4f);  // 0.3 m on wheels of radius 0.5
}

}  // namespace
}  // namespace gh
