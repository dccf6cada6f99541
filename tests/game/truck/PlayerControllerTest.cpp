/*
 * Checks how the chosen truck starts up and how its health and speed reach the rest of the game.
 * The fixture writes the preferences, builds the level and runs one frame, after which tests
 * change health or velocity directly and run another frame to see the result. Tests that go
 * through several cases build a scene for each one and leave the fixture's own scene unbuilt.
 */
#include <gtest/gtest.h>

#include "LevelScene.h"

namespace {

class Truck : public ::testing::Test {
protected:
    // The preferences go in before the build, and the frame after it lets components start.
    // SelectedCar 2 is the truck at index 1, which player() returns.
    void start(int part) {
        s.prefs().setInt("selectedLevel", 3);
        s.prefs().setInt("SelectedCar", 2);
        s.prefs().setInt("selectedPart", part);
        s.build();
        s.frame();
    }
    PlayerController& player() { return *s.players[1]; }
    LevelScene s;
};

}  // namespace

TEST_F(Truck, OnlyTheSelectedTruckStarts) {
    start(1);
    EXPECT_EQ(PlayerController::instance, &player());
    EXPECT_EQ(VehicleController::active.get(), s.vehicles[1]);
    EXPECT_FALSE(s.players[0]->started());
}

TEST_F(Truck, TheUpgradedTruckHasHalfAgainTheHealthAndItsParts) {
    start(2);
    EXPECT_TRUE(s.logged("selectedPart 2"));
    EXPECT_TRUE(player().isUpgraded);
    // Half again the 100 that a truck without the upgrade has.
    EXPECT_EQ(player().health, 150.0f);
    EXPECT_EQ(player().maxhealth, 150.0f);
    EXPECT_TRUE(player().AfterUpgrade->activeSelf());
    EXPECT_FALSE(player().FrontBfrUpgrade->activeSelf());
}

TEST_F(Truck, TheNormalTruckKeepsItsHealthAndFront) {
    // Both 0 and 1 leave the truck as it is; the upgrade test uses part 2.
    for (int part : {0, 1}) {
        LevelScene scene;
        scene.prefs().setInt("SelectedCar", 1);
        scene.prefs().setInt("selectedPart", part);
        scene.build();
        scene.frame();
        PlayerController& p = *scene.players[0];
        EXPECT_FALSE(p.isUpgraded);
        EXPECT_EQ(p.health, 100.0f);
        EXPECT_FALSE(p.AfterUpgrade->activeSelf());
        EXPECT_TRUE(p.FrontBfrUpgrade->activeSelf());
        EXPECT_FALSE(scene.gm->carUpgradeFilling->activeSelf());
    }
}

TEST_F(Truck, TheHealthBarShowsTheShareAndIsFullAboveTheMaximum) {
    start(1);
    struct Case {
        float health, fill;
    };
    // Fill is health over the maximum of 100, capped at one, so 25 gives 0.25 and 150 still gives
    // 1.
    for (Case c : {Case{50.0f, 0.5f}, Case{100.0f, 1.0f}, Case{150.0f, 1.0f}, Case{25.0f, 0.25f}}) {
        player().health = c.health;
        s.frame();
        EXPECT_FLOAT_EQ(float(s.healthBar->fillAmount), c.fill) << c.health;
    }
}

TEST_F(Truck, HealthAtOrBelowZeroFailsTheRun) {
    struct Case {
        float health;
        bool fails;
    };
    for (Case c : {Case{0.5f, false}, Case{0.0f, true}, Case{-0.5f, true}}) {
        // A new level for each case keeps one failure's flag and log line out of the next.
        LevelScene scene;
        scene.prefs().setInt("SelectedCar", 1);
        scene.build();
        scene.frame();
        scene.players[0]->health = c.health;
        scene.frame();
        EXPECT_EQ(scene.gm->islevelFail, c.fails) << c.health;
        EXPECT_EQ(scene.logged("levelfail"), c.fails) << c.health;
    }
}

TEST_F(Truck, SpeedIsTheBodysVelocityInKilometresPerHour) {
    start(1);
    s.gm->CloseTargetPanel();
    s.frame();  // the body enters the world with the first physics step
    s.bodies[1]->setVelocity({6.0f, 0.0f, -8.0f});
    s.frame();
    // The length of (6, 0, -8) is 10 metres a second, and times 3.6 that is 36.
    EXPECT_NEAR(s.vehicles[1]->speedKmh, 36.0f, 0.01f);
    s.bodies[1]->setVelocity({0.0f, 0.0f, 0.0f});
    s.frame();
    EXPECT_EQ(s.vehicles[1]->speedKmh, 0.0f);
}
