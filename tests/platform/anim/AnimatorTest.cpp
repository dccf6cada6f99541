/*
 * Checks that an Animator turns an integer parameter into a pose name through its table, and that
 * parameters keep their values apart. No frame runs in these tests: the pose answers for the
 * parameter's present value as soon as it is read.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"

using namespace gh;

namespace {

// A zombie model's table, as its prefab fills it.
Animator& zombieAnimator(Engine& e) {
    auto& a = e.createObject("Zombie").addComponent<Animator>();
    a.poses = {{0, "walk"}, {1, "attack"}, {2, "down"}, {3, "run"}};
    a.defaultPose = "idle";
    return a;
}

}  // namespace

TEST(Animator, ThePoseFollowsTheParameterThroughTheModelsTable) {
    Engine e;
    Animator& a = zombieAnimator(e);
    const struct {
        int value;
        const char* pose;
    } cases[] = {{0, "walk"}, {1, "attack"}, {2, "down"}, {3, "run"}, {7, "idle"}, {-1, "idle"}};
    // 7 and -1 have no row in the table, so they fall back to defaultPose, "idle".
    for (const auto& c : cases) {
        a.setInteger("Anim", c.value);
        EXPECT_EQ(a.getInteger("Anim"), c.value);
        EXPECT_EQ(a.pose(), c.pose) << "Anim " << c.value;
    }
}

TEST(Animator, ParametersStartFromTheDataAndStayApart) {
    Engine e;
    Animator& a = zombieAnimator(e);
    a.integers = {{"Anim", 3}, {"Variant", 2}};
    EXPECT_EQ(a.pose(), "run");
    a.setInteger("Variant", 5);
    EXPECT_EQ(a.getInteger("Anim"), 3);
    EXPECT_EQ(a.getInteger("Variant"), 5);
    // A parameter never set reads 0, and the pose reads it as such.
    EXPECT_EQ(a.getInteger("Missing"), 0);
    EXPECT_FALSE(a.hasParameter("Missing"));
    a.poseParameter = "Missing";
    // Row 0 is "walk", so an unset parameter gives that pose and not the default "idle".
    EXPECT_EQ(a.pose(), "walk");
}
