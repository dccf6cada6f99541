/*
 * Checks the state a level is in once it has been built from the stored choices: which layout,
 * truck, cameras and timer are on, what the briefing says, and which introduction starts. Most
 * tests look straight after build(), before any frame has run. Tests over several levels build a
 * new scene for each case, because a set-up also writes to the store and would colour the next
 * one. The asBuilt hook changes the controller's scene values before set-up uses them.
 */
#include <gtest/gtest.h>

#include "LevelScene.h"

namespace {

class SetUp : public ::testing::Test {
protected:
    void select(int level, int car = 1) {
        // Only writes the store, so it has to come before build(). Trucks are numbered from 1.
        s.prefs().setInt("selectedLevel", level);
        s.prefs().setInt("SelectedCar", car);
    }
    bool active(const char* name) { return s.obj(name).activeSelf(); }
    LevelScene s;
};

}  // namespace

TEST_F(SetUp, FirstLevelOnAFreshStore) {
    select(1);
    s.build();
    EXPECT_EQ(GameManager::instance, s.gm);
    EXPECT_EQ(s.gm->levelTarget, 1);
    EXPECT_EQ(s.gm->TargetCountText->text, ":\t\t1");
    EXPECT_EQ(s.gm->PowerUPCountText->text, ":\t\t0");
    EXPECT_EQ(s.gm->TargetTimeValue->text, ":\t\tUNLIMITED");
    // Set-up marks the introduction as seen as soon as it starts it, so a second visit does not
    // get it again.
    EXPECT_EQ(s.prefs().getInt("firstTime"), 1);
    // The briefing is up with time frozen; the introduction's first step shows the HUD behind it.
    EXPECT_TRUE(active("TargetPanel"));
    EXPECT_EQ(s.engine.time().timeScale(), 0.0f);
    EXPECT_FALSE(s.gm->runTimer);
    EXPECT_TRUE(s.hud->activeSelf());
    EXPECT_TRUE(active("HelpPopupPage"));
    EXPECT_FALSE(active("Enemy1"));
    EXPECT_FALSE(active("Timer"));
    EXPECT_FALSE(active("TimerBG"));
    EXPECT_FALSE(active("PausePanel"));
    EXPECT_FALSE(active("VideoPanel"));
    EXPECT_FALSE(active("LCparty"));
}

TEST_F(SetUp, FirstLevelPlayedAgainStartsNoIntroduction) {
    select(1);
    // With the mark already stored, no introduction runs that would release the zombies later, so
    // they have to be active from the start.
    s.prefs().setInt("firstTime", 1);
    s.build();
    EXPECT_FALSE(s.hud->activeSelf());
    EXPECT_FALSE(active("HelpPopupPage"));
    EXPECT_TRUE(active("Enemy1"));
}

TEST_F(SetUp, LayoutTruckAndPicture) {
    struct Case {
        int level, car, layout;
    };
    // Levels 0 and 26 have no layout of their own and fall back to the first, as levels 6 and 11
    // also use it.
    for (Case c : {Case{14, 2, 3}, Case{23, 1, 2}, Case{6, 1, 0}, Case{11, 2, 0}, Case{25, 1, 4}, Case{26, 1, 0},
                   Case{0, 1, 0}}) {
        LevelScene scene;
        scene.prefs().setInt("selectedLevel", c.level);
        scene.prefs().setInt("SelectedCar", c.car);
        scene.build();
        // Goes over every layout, not just the expected one, so a second one left on is caught
        // too. For level 14 only index 3 may be active.
        for (int i = 0; i < LevelScene::LayoutCount; ++i)
            EXPECT_EQ(scene.gm->levels[size_t(i)]->activeSelf(), i == c.layout) << "level " << c.level;
        // The stored truck number starts at 1 and the list at 0: truck 2 is cars[1].
        for (int i = 0; i < LevelScene::TruckCount; ++i)
            EXPECT_EQ(scene.gm->cars[size_t(i)]->activeSelf(), i == c.car - 1) << "level " << c.level;
        EXPECT_EQ(scene.carPicture->sprite, "truck" + std::to_string(c.car));
    }
}

// A level opened on its own from fresh progress, or on a stored choice that names no truck.
TEST_F(SetUp, NoTruckChosenPlaysTruckOne) {
    struct Case {
        bool stored;
        int car;
    };
    // Three ways to have no truck: nothing stored, 0 and a negative number.
    for (Case c : {Case{false, 0}, Case{true, 0}, Case{true, -3}}) {
        LevelScene scene;
        scene.prefs().setInt("selectedLevel", 3);
        if (c.stored) scene.prefs().setInt("SelectedCar", c.car);
        scene.build();
        for (int i = 0; i < LevelScene::TruckCount; ++i)
            EXPECT_EQ(scene.gm->cars[size_t(i)]->activeSelf(), i == 0) << "stored " << c.stored << " " << c.car;
        EXPECT_EQ(scene.carPicture->sprite, "truck1");
        // The zombies' damage and the cameras read the same number.
        EXPECT_EQ(scene.prefs().getInt("SelectedCar"), 1);
        // The message is expected only when a bad number was stored. A fresh store is normal and
        // stays quiet, though both cases write truck 1 back.
        EXPECT_EQ(scene.logged("\"SelectedCar\" " + std::to_string(c.car) + " names no truck: truck 1 plays"), c.stored);
    }
}

TEST_F(SetUp, HelpCamerasOffUpToLevelFour) {
    // Levels 4 and 5 lie on either side of the switch.
    for (int level : {1, 3, 4, 5, 9}) {
        LevelScene scene;
        scene.prefs().setInt("selectedLevel", level);
        scene.build();
        for (const char* cam : {"TimerPZCam", "BlasterPZCam", "DiffusePZCam"})
            EXPECT_EQ(scene.obj(cam).activeSelf(), level >= 5) << cam << " level " << level;
    }
}

TEST_F(SetUp, ReplayFlagAgainstTheUnlockedLevel) {
    struct Case {
        int level, unlocked;
        bool replay;
    };
    // A level counts as played only when it lies below the unlocked one: 5 of 6 is a replay, while
    // 5 of 5 is the newest level and is not.
    for (Case c : {Case{5, 5, false}, Case{5, 6, true}, Case{1, 0, false}, Case{3, 26, true}}) {
        LevelScene scene;
        scene.prefs().setInt("selectedLevel", c.level);
        scene.prefs().setInt("LevelsUnlocked", c.unlocked);
        scene.build();
        EXPECT_EQ(scene.gm->levelAlreadyPlayed, c.replay) << c.level << " of " << c.unlocked;
    }
}

TEST_F(SetUp, CountdownAndTargetFreeLevels) {
    struct Case {
        int level;
        bool timer, spawner;
        const char* timeText;
    };
    // Timer and spawner are independent. Level 2 has only the timer, 13 only the spawner, 8 and 25
    // both, 3 neither; the time text is a number exactly where the timer is on.
    for (Case c : {Case{2, true, false, ":\t\t100"}, Case{8, true, true, ":\t\t400"},
                   Case{13, false, true, ":\t\tUNLIMITED"}, Case{25, true, true, ":\t\t420"},
                   Case{3, false, false, ":\t\tUNLIMITED"}}) {
        LevelScene scene;
        scene.prefs().setInt("selectedLevel", c.level);
        scene.build();
        EXPECT_EQ(scene.obj("Timer").activeSelf(), c.timer) << c.level;
        EXPECT_EQ(scene.obj("TimerBG").activeSelf(), c.timer) << c.level;
        EXPECT_EQ(scene.obj("InstantiateZombie").activeSelf(), c.spawner) << c.level;
        EXPECT_EQ(scene.gm->TargetTimeValue->text, c.timeText) << c.level;
    }
}

TEST_F(SetUp, LastLevelShowsTheScenesPowerUpCount) {
    select(25);
    // The power-up count comes from the scene, not from the level number, so it must be in place
    // before the briefing is written.
    s.asBuilt = [](GameManager& g) { g.LPowerUpCount = 3; };
    s.build();
    EXPECT_EQ(s.gm->TargetCountText->text, ":\t\t18");
    EXPECT_EQ(s.gm->PowerUPCountText->text, ":\t\t3");
    EXPECT_EQ(s.gm->time_to_complete, 420.0f);
}

TEST_F(SetUp, UpgradedTruckStartsTheBoosterIntroductionOnce) {
    select(7);
    s.prefs().setInt("selectedPart", 2);
    s.build();
    EXPECT_EQ(s.prefs().getInt("firstTimeUpCar"), 1);
    EXPECT_TRUE(s.logged("callinvoke"));
    EXPECT_TRUE(s.gm->popUpEnabled);

    // A new scene starts with its own store, so the mark that the first build wrote has to be set
    // here by hand.
    LevelScene again;
    again.prefs().setInt("selectedLevel", 7);
    again.prefs().setInt("selectedPart", 2);
    again.prefs().setInt("firstTimeUpCar", 1);
    again.build();
    EXPECT_FALSE(again.logged("callinvoke"));
    EXPECT_FALSE(again.gm->popUpEnabled);
}

TEST_F(SetUp, StartPicksTheFirstCameraAndTheOrbitCamera) {
    select(3);
    s.build();
    // The camera choice is checked after a first frame, not straight after build() as elsewhere.
    s.frame();
    EXPECT_TRUE(s.gm->cam1->activeSelf());
    EXPECT_FALSE(s.gm->cam2->activeSelf());
    EXPECT_EQ(s.gm->orbitCam.get(), s.orbit);
}

TEST_F(SetUp, TheInstanceGoesWithItsScene) {
    select(3);
    s.build();
    s.engine.destroy(s.obj("GameManager"));
    // The frame lets the engine carry out the removal. The shared pointer must be cleared with the
    // object, or later scenes would reach a controller that is gone.
    s.frame();
    EXPECT_EQ(GameManager::instance, nullptr);
}
