// Models follow their object: wheels roll with the distance moved, steering follows the turn,
// and the pose comes from the animator's table, each when the model is drawn (catchUp).
#include <gtest/gtest.h>

#include "FigurePart.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/render/FigureMotion.h"
#include "platform/render/Model.h"
#include "platform/render/ModelPose.h"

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

using test::figurePart;

// A zombie drawn every frame: a body, a head, arms and legs, posed by its animator.
struct Walker {
    Engine engine;
    GameObject* zombie;
    Animator* animator;
    Model* model;
    Walker() {
        zombie = &engine.createObject("Zombie");
        animator = &zombie->addComponent<Animator>();
        animator->poses = {{0, "walk"}, {1, "attack"}, {2, "down"}, {3, "run"}};
        GameObject& body = engine.createObject("Body", &zombie->transform());
        model = &body.addComponent<Model>();
        model->parts = {figurePart(PartRole::Fixed, 0.0f, 1.5f, 0.7f),      figurePart(PartRole::Fixed, 0.0f, 1.95f, 0.4f),
                        figurePart(PartRole::ArmLeft, -0.36f, 1.5f, 0.64f), figurePart(PartRole::ArmRight, 0.36f, 1.5f, 0.64f),
                        figurePart(PartRole::LegLeft, -0.13f, 0.82f, 0.84f), figurePart(PartRole::LegRight, 0.13f, 0.82f, 0.84f)};
        drawnFrame(engine, *model);
    }
    // One frame walking this far forward.
    void step(float metres) {
        Transform& t = zombie->transform();
        t.setLocalPosition(t.localPosition() + t.forward() * metres);
        drawnFrame(engine, *model);
    }
    // Every part's two ends, in the world.
    std::vector<glm::vec3> ends() const {
        std::vector<glm::vec3> out;
        const glm::mat4 world = model->transform().localToWorld() * ModelPose::root(model->poseState());
        for (const ModelPart& p : model->parts)
            for (float end : {-0.5f, 0.5f})
                out.push_back(glm::vec3(world * ModelPose::part(p, model->poseState()) * glm::vec4(0.0f, end, 0.0f, 1.0f)));
        return out;
    }
};

// The gait's cycle runs by the ground covered, not by the clock: standing still it does not
// step, and a figure put somewhere else has not walked there.
TEST(Model, AFiguresGaitFollowsTheGroundItCovers) {
    Walker w;
    const float start = w.model->poseState().stride;
    for (int i = 0; i < 30; ++i) w.step(0.02f);  // 0.6 m at 1.2 m/s
    const float walked = w.model->poseState().stride - start;
    EXPECT_NEAR(walked, 0.6f / FigureMotion::cycleMetres(w.model->poseState()), 0.02f);
    EXPECT_NEAR(w.model->poseState().speed, 1.2f, 0.1f);
    for (int i = 0; i < 30; ++i) w.step(0.0f);
    EXPECT_NEAR(w.model->poseState().stride - start, walked, 1e-5f);
    EXPECT_LT(w.model->poseState().speed, 0.1f);
    w.step(25.0f);
    EXPECT_NEAR(w.model->poseState().stride - start, walked, 1e-5f);
}

TEST(Model, AChaseTheAnimatorReportsHurriesTheWalk) {
    Walker w;
    w.animator->setChasing(true);
    for (int i = 0; i < 60; ++i) w.step(0.02f);
    EXPECT_GT(w.model->poseState().hurry, 0.9f);
    w.animator->setChasing(false);
    for (int i = 0; i < 60; ++i) w.step(0.02f);
    EXPECT_LT(w.model->poseState().hurry, 0.1f);
}

// Whatever the pose changes from and to, no part leaps in one frame: a fall drops it, a rise
// gets it up, the rest blend.
TEST(Model, NoPartLeapsWhenThePoseChanges) {
    struct Case {
        int from, to;
        float speed;  // metres a second while it goes on
    };
    const Case cases[] = {{0, 1, 1.2f}, {1, 0, 1.2f}, {0, 2, 1.2f}, {2, 0, 1.2f}, {2, 3, 6.0f},
                          {3, 2, 6.0f}, {2, 1, 0.0f}, {1, 2, 0.0f}, {3, 0, 1.2f}};
    for (const Case& c : cases) {
        Walker w;
        w.animator->setInteger("Anim", c.from);
        for (int i = 0; i < 120; ++i) w.step(c.speed / 60.0f);
        w.animator->setInteger("Anim", c.to);
        float fastest = 0.0f;
        std::vector<glm::vec3> before = w.ends();
        for (int i = 0; i < 120; ++i) {
            w.step(c.speed / 60.0f);
            const std::vector<glm::vec3> after = w.ends();
            const glm::vec3 carried = w.zombie->transform().forward() * (c.speed / 60.0f);
            for (size_t k = 0; k < after.size(); ++k) fastest = std::max(fastest, glm::distance(after[k] - carried, before[k]));
            before = after;
        }
        // A head falling 1.9 m in under half a second moves a good deal a frame, but not a leap.
        EXPECT_LT(fastest, 0.25f) << "Anim " << c.from << " to " << c.to;
    }
}

}  // namespace
}  // namespace gh
