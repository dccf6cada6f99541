/*
 * Times the level's bars frame by frame: booster, nitro, shield and the countdown to continue
 * after a failed level. play() starts a level with the HUD shown; a test then sets a flag on the
 * truck or the game manager, steps the scene and reads the fill value, the flag and whether the
 * bar is active. The limits sit just before and just after the expected moment, so a changed rate
 * fails on one side or the other. The first three bars follow game time, while the continue
 * countdown goes by frames and runs with time frozen.
 */
#include <gtest/gtest.h>

#include "LevelScene.h"

namespace {

class Bars : public ::testing::Test {
protected:
    void play(int level = 3) {
        s.prefs().setInt("selectedLevel", level);
        s.prefs().setInt("SelectedCar", 1);
        s.build();
        s.frame();
        s.gm->CloseTargetPanel();
        s.gm->ShowHud();  // the bars only run down while shown
    }
    TruckStatus& truck() { return *TruckStatus::instance; }
    LevelScene s;
};

}  // namespace

TEST_F(Bars, TheBoosterBarShowsExactlyWhenTheTruckInPlayRunsWithItsUpgrade) {
    struct Case {
        int bought;  // the selected truck's upgrade key
        int part;    // "selectedPart": 2 drives the upgraded version
        bool shown;
    };
    // In these cases selectedPart alone decides: 2 shows the bar whether the upgrade key is 1 or
    // 0, and a bought upgrade with part 0 or 1 does not.
    const Case cases[] = {{1, 0, false}, {1, 1, false}, {1, 2, true}, {0, 2, true}, {0, 0, false}};
    for (const Case& c : cases)
        for (bool trucksFirst : {false, true}) {
            // Each case builds its own scene, as trucksFirst and the prefs must be set before
            // build(); the fixture's scene stays unbuilt.
            LevelScene scene;
            scene.trucksFirst = trucksFirst;
            scene.prefs().setInt("SelectedCar", 1);
            scene.prefs().setInt("CarupgareStatus1", c.bought);
            scene.prefs().setInt("selectedPart", c.part);
            scene.build();
            scene.frame();
            EXPECT_EQ(scene.boosterBar->activeSelf(), c.shown)
                << "bought " << c.bought << ", part " << c.part << (trucksFirst ? ", trucks first" : "");
            EXPECT_EQ(fillingscript::instance, scene.booster);
        }
}

TEST_F(Bars, TheBoosterChargesInTenSecondsAndDrainsInAboutThirtyThree) {
    play();
    EXPECT_EQ(s.booster->value, 0.0f);
    s.seconds(9.9);
    EXPECT_LT(s.booster->value, 1.0f);
    s.seconds(0.2);
    EXPECT_EQ(s.booster->value, 1.0f);
    EXPECT_EQ(float(s.booster->fillBar->fillAmount), 1.0f);
    s.gm->CarPowerEnable();
    // A full bar lasts between 33.2 and 33.5 seconds, a drain of about 0.03 a second.
    s.seconds(33.2);
    EXPECT_GT(s.booster->value, 0.0f);
    s.seconds(0.3);
    EXPECT_EQ(s.booster->value, 0.0f);
    EXPECT_TRUE(s.gm->isPowerEnable);
    // The power outlasts the empty bar: it is still on 1.7 seconds after this check and off 0.3
    // seconds later, so roughly two seconds in all.
    s.seconds(1.7);
    EXPECT_TRUE(s.gm->isPowerEnable);
    s.seconds(0.3);
    EXPECT_FALSE(s.gm->isPowerEnable);
    s.frames(2);
    EXPECT_GT(s.booster->value, 0.0f);  // charging again
    EXPECT_TRUE(s.logged("power True"));
    EXPECT_TRUE(s.logged("power False"));
}

TEST_F(Bars, NitroRunsTenSecondsAndTheEmptyBarStays) {
    play();
    EXPECT_FALSE(s.nitroBar->activeSelf());
    truck().isNitroEnabled = true;
    s.frame();
    EXPECT_TRUE(s.nitroBar->activeSelf());
    s.seconds(9.9);
    EXPECT_TRUE(truck().isNitroEnabled);
    s.seconds(0.2);
    EXPECT_FALSE(truck().isNitroEnabled);
    EXPECT_EQ(s.nitro->fillvalue, 0.0f);
    EXPECT_TRUE(s.nitroBar->activeSelf());
    // The fill value is not topped up when the flag is set again, so one frame is enough to clear
    // it.
    truck().isNitroEnabled = true;  // a second nitro has nothing left
    s.frame();
    EXPECT_FALSE(truck().isNitroEnabled);
}

TEST_F(Bars, AShieldLastsAboutSixtySevenSecondsAndASecondEndsAtOnce) {
    play();
    truck().isShieldEnabled = true;
    s.frame();
    EXPECT_TRUE(s.shieldBar->activeSelf());
    EXPECT_TRUE(s.logged("Value True"));
    // The shield ends between 66.5 and 66.8 seconds, about 0.015 of the bar a second. Unlike the
    // nitro bar, this one hides when it is empty.
    s.seconds(66.5);
    EXPECT_TRUE(truck().isShieldEnabled);
    s.seconds(0.3);
    EXPECT_FALSE(truck().isShieldEnabled);
    EXPECT_FALSE(s.shieldBar->activeSelf());
    truck().isShieldEnabled = true;
    s.frame();
    EXPECT_FALSE(truck().isShieldEnabled);
    EXPECT_FALSE(s.shieldBar->activeSelf());
}

TEST_F(Bars, FrozenTimeHoldsEveryBarButTheContinueCountdown) {
    play();
    // Half full leaves room both ways, so charging or draining during the pause would show.
    s.booster->value = 0.5f;
    truck().isShieldEnabled = true;
    s.frame();
    s.gm->PausePage();
    const float charge = s.booster->value;
    const float shieldLeft = s.shield->fillvalue;
    s.frames(300);
    EXPECT_EQ(s.booster->value, charge);
    EXPECT_EQ(s.shield->fillvalue, shieldLeft);
    // Proves the shield had begun to run down before the pause; an untouched full bar would pass
    // the equality above for the wrong reason.
    EXPECT_LT(s.shield->fillvalue, 1.0f);
}

TEST_F(Bars, TheContinueCountdownExitsIn125FramesWhileTimeIsFrozen) {
    play();
    s.gm->islevelFail = true;
    s.frame();  // the panel comes up
    ASSERT_EQ(s.engine.time().timeScale(), 0.0f);
    // Each frame takes 1/125, or 0.008, of the bar, so 124 frames leave a sliver and the next one
    // empties it. The frame that brought the panel up does not count.
    s.frames(124);
    EXPECT_TRUE(s.loadedScene().empty());
    EXPECT_GT(float(s.continueBar->fillAmount), 0.0f);
    s.frame();
    EXPECT_EQ(s.loadedScene(), "LevelFail");
    EXPECT_EQ(s.engine.time().timeScale(), 1.0f);
}

TEST_F(Bars, EachShowingOfTheContinueCountdownExitsOnIts125thFrame) {
    play();
    s.gm->islevelFail = true;
    // One frame brings the panel up and 60 count, leaving about 0.52 of the bar; the second
    // showing must not go on from there.
    s.frames(61);
    s.savePoint->ContinueGame();
    s.frames(30);
    s.gm->islevelFail = true;
    // Already started, the panel comes up full again and counts as it did the first time.
    s.frame();
    EXPECT_FLOAT_EQ(float(s.continueBar->fillAmount), 1.0f);
    s.frames(124);
    EXPECT_TRUE(s.loadedScene().empty());
    EXPECT_NEAR(float(s.continueBar->fillAmount), 0.008f, 1e-5f);
    s.frame();
    EXPECT_EQ(s.loadedScene(), "LevelFail");
}
