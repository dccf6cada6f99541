/*
 * Follows the timed help pages, help cameras and kill pop-up of a level. Times count from the
 * closing of the briefing and run on game time, so a pause moves every later step. While an
 * introduction runs, the HUD may be hidden and popUpEnabled is set; closing its page, or cutting
 * it short, has to give both back. Several tests look just before and just after a step to fix its
 * moment.
 */
#include <gtest/gtest.h>

#include "LevelScene.h"

namespace {

class Intro : public ::testing::Test {
protected:
    void play(int level) {
        // Leaves firstTime unset, so level 1 starts with its introduction here.
        s.prefs().setInt("selectedLevel", level);
        s.prefs().setInt("SelectedCar", 1);
        s.build();
        s.frame();
        s.gm->CloseTargetPanel();
    }
    bool active(const char* name) { return s.obj(name).activeSelf(); }
    LevelScene s;
};

}  // namespace

TEST_F(Intro, FirstLevelWalksThroughItsPagesAndReleasesTheZombiesAt19Seconds) {
    play(1);
    struct Step {
        double at;
        const char* page;
    };
    const Step steps[] = {{5, "AccelHelp"},     {7, "breakHelp"},         {9, "leftHelp"},    {11, "rightHelp"},
                          {13, "targetPPHelp"}, {15, "playerHealthHelp"}, {17, "CamPopupHelp"}};
    double now = 0;
    for (const Step& step : steps) {
        // Stops 0.1 s before each page is due and then crosses the mark. For the page at 7 s that
        // is 1.9 s after the one at 5 s, then 0.1 s more.
        s.seconds(step.at - now - 0.1);
        EXPECT_FALSE(active(step.page)) << step.page;
        s.seconds(0.1);
        EXPECT_TRUE(active(step.page)) << step.page;
        now = step.at;
    }
    EXPECT_TRUE(s.logged("wrkng"));
    EXPECT_FALSE(active("AccelHelp"));
    // The last page is due at 17 s, so this reaches 18.9 s with the zombies still held back; the
    // next 0.1 s releases them and closes the help.
    s.seconds(1.9);
    EXPECT_FALSE(active("Enemy1"));
    EXPECT_TRUE(active("HelpPopupPage"));
    s.seconds(0.1);
    EXPECT_TRUE(active("Enemy1"));
    EXPECT_TRUE(active("Enemy3"));
    EXPECT_FALSE(active("HelpPopupPage"));
    EXPECT_FALSE(s.gm->popUpEnabled);
}

TEST_F(Intro, CountdownLevelHidesTheHudAndShowsItsCameraBeforeThePage) {
    play(2);
    EXPECT_TRUE(s.gm->popUpEnabled);
    // The camera comes up on frame 180, 3 s in. The page follows 4 s later, at 7 s.
    s.frames(179);
    EXPECT_FALSE(active("TimerPZCam"));
    s.frame();
    EXPECT_TRUE(active("TimerPZCam"));
    EXPECT_FALSE(s.hud->activeSelf());
    s.seconds(4.0);
    EXPECT_TRUE(active("HelpPopupPage"));
    EXPECT_TRUE(active("TImerPHelp"));
    s.seconds(30.0);  // the page waits for the player
    EXPECT_TRUE(s.gm->popUpEnabled);
    EXPECT_FALSE(s.hud->activeSelf());
    s.gm->closePopUp(&s.obj("TImerPHelp"));
    EXPECT_FALSE(s.gm->popUpEnabled);
    EXPECT_FALSE(active("TImerPHelp"));
    EXPECT_FALSE(active("HelpPopupPage"));
    EXPECT_FALSE(active("TimerPZCam"));
    EXPECT_TRUE(s.hud->activeSelf());
    // One more frame shows that the controller's update does not hide the HUD again after the page
    // was closed.
    s.frame();
    EXPECT_TRUE(s.hud->activeSelf());
}

TEST_F(Intro, DangerousZombiesSwitchFromTheBlasterToTheDiffuseView) {
    play(4);
    // The steps are 3 s for the blaster camera, 6 s for its page, 9 s for the switch to the
    // diffuse camera and 9.5 s for the diffuse page.
    s.seconds(3.0);
    EXPECT_TRUE(active("BlasterPZCam"));
    EXPECT_FALSE(active("blasterHelp"));
    s.seconds(3.0);
    EXPECT_TRUE(active("blasterHelp"));
    s.seconds(3.0);
    EXPECT_FALSE(active("BlasterPZCam"));
    EXPECT_TRUE(active("DiffusePZCam"));
    EXPECT_FALSE(active("blasterHelp"));
    EXPECT_FALSE(active("diffuseHelp"));
    s.seconds(0.5);
    EXPECT_TRUE(active("diffuseHelp"));
    s.gm->closePopUp(&s.obj("diffuseHelp"));
    EXPECT_FALSE(active("BlasterPZCam"));
    EXPECT_FALSE(active("DiffusePZCam"));
    EXPECT_FALSE(active("diffuseHelp"));
    EXPECT_TRUE(s.hud->activeSelf());
}

TEST_F(Intro, ClosingTheBlasterPageBeforeTheDiffuseViewGivesTheTruckBackForGood) {
    play(4);
    s.seconds(6.5);
    ASSERT_TRUE(active("blasterHelp"));
    s.gm->closePopUp(&s.obj("blasterHelp"));
    // Closed at 6.5 s and run on to 10.5 s, past both the camera due at 9 s and the page due at
    // 9.5 s. Neither may still appear.
    s.seconds(4.0);  // past the moment the diffuse view would have come up
    EXPECT_FALSE(active("BlasterPZCam"));
    EXPECT_FALSE(active("DiffusePZCam")) << "a help camera with no page left to close it";
    EXPECT_FALSE(active("diffuseHelp"));
    EXPECT_TRUE(s.hud->activeSelf());
}

TEST_F(Intro, BoosterIntroductionBesideTheCountdownOneClearsTheFlagFirst) {
    // An upgraded part on a countdown level starts two introductions at once, and they share one
    // popUpEnabled flag.
    s.prefs().setInt("selectedPart", 2);
    play(2);
    s.seconds(3.0);
    EXPECT_TRUE(active("powerboosterPHelp"));
    s.seconds(3.0);
    EXPECT_FALSE(active("powerboosterPHelp"));
    // The booster's end at 6 s clears the shared flag, although the countdown page at 7 s is still
    // to come and does not set it again.
    EXPECT_FALSE(s.gm->popUpEnabled);
    s.seconds(1.0);
    EXPECT_TRUE(active("TImerPHelp"));
    EXPECT_TRUE(active("HelpPopupPage"));
    EXPECT_FALSE(s.gm->popUpEnabled);  // zombies may hurt the truck while this page is up
}

TEST_F(Intro, PausingDelaysEveryLaterStep) {
    play(2);
    s.seconds(1.0);
    s.gm->PausePage();
    s.seconds(5.0);
    s.gm->ResumePage();
    // The 5 s of pause do not count: 1 s before and 1.9 s after make 2.9 s, just short of the
    // camera's 3 s.
    s.seconds(1.9);
    EXPECT_FALSE(active("TimerPZCam"));
    s.seconds(0.1);
    EXPECT_TRUE(active("TimerPZCam"));
}

TEST_F(Intro, TheKillPopUpRisesAndHidesAfterItsTime) {
    play(3);
    gh::GameObject& pop = s.obj("PopText");
    s.gm->PopText();
    EXPECT_TRUE(pop.activeSelf());
    s.seconds(0.4);
    // The rise covers 350 in 0.8 s, so half the time gives about half the height.
    EXPECT_NEAR(pop.transform().localPosition().y, 175.0f, 10.0f);
    s.seconds(0.4);
    EXPECT_FLOAT_EQ(pop.transform().localPosition().y, 350.0f);
    // This reaches 1.4 s with the text still up; it goes at 1.5 s.
    s.seconds(0.6);
    EXPECT_TRUE(pop.activeSelf());
    s.seconds(0.1);
    EXPECT_FALSE(pop.activeSelf());
}

TEST_F(Intro, AKillDuringThePopUpRestartsTheRiseButTheFirstStillEndsIt) {
    play(3);
    gh::GameObject& pop = s.obj("PopText");
    s.gm->PopText();
    s.seconds(1.0);
    s.gm->PopText();
    EXPECT_EQ(pop.transform().localPosition().y, 0.0f);
    s.seconds(0.1);
    EXPECT_GT(pop.transform().localPosition().y, 0.0f);
    // A rise begun afresh is at about 44 after 0.1 s. Carrying on from the first one would have
    // left it at the top.
    EXPECT_LT(pop.transform().localPosition().y, 100.0f);
    s.seconds(0.4);  // 1.5 s after the first kill
    EXPECT_FALSE(pop.activeSelf());
}

TEST_F(Intro, ACountdownIntroductionWithoutItsCameraStillShowsThePage) {
    s.asBuilt = [](GameManager& g) {
        g.timerPZCam.reset();
        g.BlasterPZCam.reset();
        g.DiffusePZCam.reset();
    };
    play(2);
    // Past the camera's step at 3 s and up to the page at 7 s, which must come even with nothing
    // to show at the camera's step.
    s.seconds(7.0);
    EXPECT_TRUE(active("TImerPHelp"));
    s.gm->closePopUp(&s.obj("TImerPHelp"));
    EXPECT_FALSE(s.gm->popUpEnabled);
    EXPECT_TRUE(s.hud->activeSelf());
}

TEST_F(Intro, AnIntroductionCutShortByAMissingCameraGivesTheLevelBack) {
    struct Case {
        const char* missing;
        double seconds;  // when the introduction finds the camera missing
    };
    const Case cases[] = {{"BlasterPZCam", 3.0}, {"DiffusePZCam", 9.0}};
    for (const Case& c : cases) {
        LevelScene level;
        const std::string missing = c.missing;
        level.asBuilt = [missing](GameManager& g) {
            (missing == "BlasterPZCam" ? g.BlasterPZCam : g.DiffusePZCam).reset();
        };
        level.prefs().setInt("selectedLevel", 4);
        level.prefs().setInt("SelectedCar", 1);
        level.build();
        level.frame();
        level.gm->CloseTargetPanel();
        // The extra 0.1 s puts the check just after the step that finds its camera missing. With
        // the diffuse camera gone, the blaster page has already been up and must be put away too.
        level.seconds(c.seconds + 0.1);
        EXPECT_FALSE(level.gm->popUpEnabled) << c.missing;  // the truck can be hurt again
        EXPECT_TRUE(level.hud->activeSelf()) << c.missing;
        EXPECT_FALSE(level.obj("blasterHelp").activeSelf()) << c.missing;
        EXPECT_FALSE(level.obj("HelpPopupPage").activeSelf()) << c.missing;
        // Checks that the next update leaves the HUD on.
        level.frame();
        EXPECT_TRUE(level.hud->activeSelf()) << c.missing;
    }
}
