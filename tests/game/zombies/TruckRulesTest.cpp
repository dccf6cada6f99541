#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "ZombieScene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"

namespace {

class TruckRules : public ::testing::Test {
protected:
    ZombieScene z;
};

}  // namespace

TEST_F(TruckRules, DrivingIntoAWalkerHitsIt) {
    z.play();
    ZombieMovement& w = z.walker({0, 0, 0}, 6.0f);
    z.frame();
    w.agent->speed = 0.0f;
    z.placeTruck({0, 1, 10}, {0, 0, -8});
    z.seconds(1.5);
    EXPECT_TRUE(z.s.logged("collision"));
    EXPECT_EQ(w.healthValue, 5.0f);
}
