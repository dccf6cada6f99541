/*
 * Plays levels from the closed briefing to their result and checks the clock, failure, continue,
 * completion, pause and the ways out. Each run stores its choices, builds the scene and then steps
 * frames at 60 to the second, so delays can be checked to the exact frame. Kills and deaths are
 * made by writing the counters and health directly, and the controller reacts to them in its next
 * frame. Delays run on game time, which pausing and failing freeze. The last test runs the
 * controller with none of its scene references.
 */
#include <gtest/gtest.h>

#include "LevelScene.h"
#include "TestEngine.h"
#include "platform/prefs/Prefs.h"

namespace {

constexpr glm::vec4 White{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 Red{1.0f, 0.0f, 0.0f, 1.0f};

// Every test gets a new fixture and so a new scene; nothing carries over from one run to the next.
class Run : public ::testing::Test {
protected:
    // Builds the level, runs its first frame and closes the briefing.
    void play(int level) {
        // The choices must be stored before build(), which reads them while setting the level up.
        // The firstTime mark keeps level 1 from starting its introduction.
        s.prefs().setInt("selectedLevel", level);
        s.prefs().setInt("SelectedCar", 1);
        s.prefs().setInt("firstTime", 1);
        s.build();
        s.frame();
        s.gm->CloseTargetPanel();
    }
    void kill(int n = 1) {
        // Writes what the controller polls, at 100 coins a kill. Nothing happens until the next
        // frame compares the count with the target.
        s.gm->TargetCompleted += n;
        s.gm->Coins += 100 * n;
    }
    bool active(const char* name) { return s.obj(name).activeSelf(); }
    LevelScene s;
};

}  // namespace

TEST_F(Run, TheBriefingShowsTheCountdownAndClosingItStartsTheClock) {
    play(2);
    EXPECT_EQ(s.timer->text, "01:40");
    EXPECT_EQ(s.engine.time().timeScale(), 1.0f);
    EXPECT_FALSE(active("TargetPanel"));
    s.frames(60);
    EXPECT_FLOAT_EQ(s.gm->MyTime, 1.0f);
    EXPECT_TRUE(s.logged("Time 1"));
    EXPECT_EQ(s.gm->targetText->text, "0/2");
}

TEST_F(Run, TheClockStandsStillWhileTheBriefingIsUp) {
    s.prefs().setInt("selectedLevel", 3);
    s.build();
    // Two seconds of frames with the briefing still open leave the clock at zero.
    s.frames(120);
    EXPECT_EQ(s.gm->MyTime, 0.0f);
}

TEST_F(Run, ACountdownFailsInTheFrameItReachesZeroAndTurnsRedAtTen) {
    play(2);
    // Level 2 allows 100 s, or 6000 frames. Frame 5399 leaves just over 10 s and the timer is
    // still white; frame 5400 leaves exactly 10 s and turns it red.
    s.frames(5399);
    EXPECT_EQ(s.timer->color, White);
    s.frame();
    EXPECT_EQ(s.gm->revtime, 10.0f);
    EXPECT_EQ(s.timer->color, Red);
    // Frame 5999 still has time left; frame 6000 reaches zero and must fail at once, not a frame
    // later.
    s.frames(599);
    EXPECT_FALSE(s.gm->islevelFail);
    s.frame();
    EXPECT_TRUE(s.gm->islevelFail);
    EXPECT_EQ(s.timer->text, "00:00");
    EXPECT_TRUE(s.logged("levelfail"));
    // The failure is flagged in one frame, and the video offer, hidden HUD and frozen time are
    // checked after the next.
    s.frame();
    EXPECT_TRUE(active("VideoPanel"));
    EXPECT_FALSE(s.hud->activeSelf());
    EXPECT_EQ(s.engine.time().timeScale(), 0.0f);
}

TEST_F(Run, ContinueAfterATimeoutGivesFiftySecondsAndStaysRed) {
    play(2);
    s.seconds(100.0);
    s.frames(3);
    ASSERT_TRUE(s.gm->islevelFail);
    const float clock = s.gm->MyTime;
    s.savePoint->ContinueGame();
    EXPECT_TRUE(s.logged("---- MenuWatchVideo Click"));
    EXPECT_EQ(s.engine.time().timeScale(), 1.0f);
    EXPECT_FALSE(active("VideoPanel"));
    EXPECT_TRUE(s.hud->activeSelf());
    // The limit grows from 100 to 150 while the clock stays at 100, which leaves the 50 s. The
    // clock itself is never wound back.
    EXPECT_EQ(s.gm->time_to_complete, 150.0f);
    EXPECT_EQ(clock, 100.0f);  // the clock stopped with the failure
    s.frame();
    EXPECT_EQ(s.timer->text, "00:50");
    // Red stays although far more than 10 s are left again.
    EXPECT_EQ(s.timer->color, Red);
    s.seconds(10.0);
    EXPECT_EQ(s.timer->text, "00:40");
    EXPECT_FALSE(s.gm->islevelFail);
}

TEST_F(Run, ContinueAfterTheTruckDiedRestoresHealthAndKeepsTheTime) {
    play(3);
    s.players[0]->health = 0.0f;
    s.frames(2);
    ASSERT_TRUE(active("VideoPanel"));
    s.gm->ContinueAfterVideo();
    // Health has to be refilled as well as the failure cleared, or the frames below would find the
    // truck dead and fail the level again.
    EXPECT_EQ(s.players[0]->health, s.players[0]->maxhealth);
    EXPECT_EQ(s.gm->time_to_complete, 90.0f);
    s.frames(2);
    EXPECT_FALSE(s.gm->islevelFail);
    EXPECT_FALSE(active("VideoPanel"));
}

TEST_F(Run, ResumingWhileFailedIsUndoneInTheNextFrame) {
    play(3);
    // Sets the failure by hand, so the test depends on neither a timeout nor a dead truck.
    s.gm->islevelFail = true;
    s.frame();
    s.gm->ResumePage();
    EXPECT_EQ(s.engine.time().timeScale(), 1.0f);
    // The controller freezes time again in the frame after the resume, as long as the failure flag
    // stands.
    s.frame();
    EXPECT_EQ(s.engine.time().timeScale(), 0.0f);
}

TEST_F(Run, TheLastKillCompletesTheLevelOnItsTimetable) {
    play(3);
    s.frames(30);
    // Level 3 asks for 4 kills, so three leave it open and the next one completes it.
    kill(3);
    s.frame();
    EXPECT_FALSE(s.gm->islevelCompleted);
    kill();
    s.frame();
    EXPECT_TRUE(s.gm->islevelCompleted);
    EXPECT_TRUE(s.logged("levelCompleted"));
    EXPECT_TRUE(s.bodies[0]->isKinematic);
    EXPECT_FALSE(s.gm->cam1->activeSelf());
    EXPECT_FALSE(s.gm->cam2->activeSelf());
    EXPECT_TRUE(s.orbit->activeSelf());
    kill(2);  // later kills move neither delay
    // Counted from the completing frame, the party comes up after 120 frames (2 s) and the result
    // loads after 300 (5 s). Each check stops one frame short first.
    s.frames(119);
    EXPECT_FALSE(active("LCparty"));
    s.frame();
    EXPECT_TRUE(active("LCparty"));
    s.frames(179);
    EXPECT_TRUE(s.loadedScene().empty());
    // The coins are stored only when the result scene loads, not at completion. That is why the
    // 600 below covers all six kills, including the two made after the level was won.
    EXPECT_FALSE(s.prefs().hasKey("coins"));
    s.frame();
    EXPECT_EQ(s.loadedScene(), "LevelComplete");
    EXPECT_EQ(s.prefs().getInt("coins"), 600);
}

TEST_F(Run, PausingDuringTheCompletionDelaysTheResult) {
    play(3);
    kill(4);
    s.frame();
    s.seconds(1.0);
    s.gm->PausePage();
    // Ten seconds pass with time frozen and use up none of the delay: 1 s before the pause and 1 s
    // after it make the 2 s to the party.
    s.seconds(10.0);
    EXPECT_FALSE(active("LCparty"));
    EXPECT_TRUE(s.loadedScene().empty());
    s.gm->ResumePage();
    s.seconds(1.0);
    EXPECT_TRUE(active("LCparty"));
    s.seconds(3.0);
    EXPECT_EQ(s.loadedScene(), "LevelComplete");
}

TEST_F(Run, DeathInTheFrameOfTheLastKillStillCompletes) {
    play(3);
    kill(4);
    s.players[0]->health = 0.0f;
    s.frame();
    // The second frame is when a failure would bring up the video offer. Completion wins: time
    // keeps running, because a freeze here would stop the result from ever loading.
    s.frame();
    EXPECT_TRUE(s.gm->islevelCompleted);
    EXPECT_TRUE(s.gm->islevelFail);
    EXPECT_FALSE(active("VideoPanel"));
    EXPECT_EQ(s.engine.time().timeScale(), 1.0f);
    s.seconds(5.0);
    EXPECT_EQ(s.loadedScene(), "LevelComplete");
}

TEST_F(Run, TargetFreeCountdownCompletesOnTimeout) {
    play(8);
    // Level 8 runs out its 400 s without a kill and is won, whereas the same timeout on level 2 is
    // a failure.
    s.seconds(400.0);
    EXPECT_TRUE(s.gm->islevelCompleted);
    EXPECT_FALSE(s.gm->islevelFail);
    s.seconds(5.0);
    EXPECT_EQ(s.loadedScene(), "LevelComplete");
}

TEST_F(Run, TargetFreeWithoutCountdownEndsOnlyAtItsTarget) {
    play(13);
    // Ten minutes without a countdown decide nothing; the ten kills below do.
    s.seconds(600.0);
    EXPECT_FALSE(s.gm->islevelCompleted);
    EXPECT_FALSE(s.gm->islevelFail);
    kill(10);
    s.frame();
    EXPECT_TRUE(s.gm->islevelCompleted);
}

TEST_F(Run, AnUnknownLevelNeedsTheScenesTarget) {
    // The hook sets the scene's own target. Set-up leaves it alone for level 26, and 0 of 5 kills
    // keeps the level open.
    s.asBuilt = [](GameManager& g) { g.levelTarget = 5; };
    s.prefs().setInt("selectedLevel", 26);
    s.build();
    s.frame();
    s.gm->CloseTargetPanel();
    s.frames(10);
    EXPECT_FALSE(s.gm->islevelCompleted);
    EXPECT_EQ(s.gm->levelTarget, 5);
}

TEST_F(Run, TheBackKeyPausesAndResumesEvenDuringTheBriefing) {
    s.prefs().setInt("selectedLevel", 3);
    s.build();
    s.frame();
    s.pressBack();
    s.frame();
    EXPECT_TRUE(active("PausePanel"));
    EXPECT_EQ(s.engine.time().timeScale(), 0.0f);
    // If the key still counted as down in this frame, it would close the pause panel again.
    s.frame();
    EXPECT_TRUE(active("PausePanel"));  // down for one frame only
    s.pressBack();
    s.frame();
    EXPECT_FALSE(active("PausePanel"));
    // Resuming sets time running even though the briefing is still up. The level clock waits all
    // the same, because runTimer is set only by closing the briefing.
    EXPECT_EQ(s.engine.time().timeScale(), 1.0f);
    EXPECT_TRUE(active("TargetPanel"));
    EXPECT_FALSE(s.gm->runTimer);
}

TEST_F(Run, HomeLeavesTimeFrozenAndAsksForTheMenu) {
    play(3);
    s.gm->PausePage();
    s.gm->HomePage();
    EXPECT_EQ(s.prefs().getString("GoTOMenu"), "Menu");
    // The request is carried out in the next frame, so the loaded scene is read only after it.
    s.frame();
    EXPECT_EQ(s.loadedScene(), "Menu");
    EXPECT_EQ(s.engine.time().timeScale(), 0.0f);
}

TEST_F(Run, ReplayLoadsTheSelectedTheme) {
    play(3);
    s.prefs().setInt("selectedTheme", 1);
    s.gm->PausePage();
    s.gm->Replay();
    // Replay unfreezes time at once, before the scene loads, unlike the way home.
    EXPECT_EQ(s.engine.time().timeScale(), 1.0f);
    s.frame();
    EXPECT_EQ(s.loadedScene(), "Theme1");
}

TEST_F(Run, ExitAfterAFailureLoadsTheFailScreenWithoutCoins) {
    play(3);
    // The kill earns 100 coins, so the missing "coins" entry below shows that a failed run stores
    // nothing, not that nothing was earned.
    kill();
    s.gm->islevelFail = true;
    s.frame();
    s.savePoint->ExitGame();
    EXPECT_EQ(s.engine.time().timeScale(), 1.0f);
    s.frame();
    EXPECT_EQ(s.loadedScene(), "LevelFail");
    EXPECT_FALSE(s.prefs().hasKey("coins"));
}

TEST_F(Run, SwitchingCameras) {
    play(3);
    s.gm->switchCam();
    EXPECT_EQ(s.gm->CamIndex, 2);
    EXPECT_TRUE(s.gm->cam2->activeSelf());
    EXPECT_FALSE(s.gm->cam1->activeSelf());
    s.gm->switchCam();
    EXPECT_EQ(s.gm->CamIndex, 1);
    EXPECT_TRUE(s.gm->cam1->activeSelf());
    EXPECT_FALSE(s.gm->cam2->activeSelf());
}

TEST_F(Run, TheBoosterSwitchesOnOnlyFromAFullBar) {
    play(3);
    // The bar has to be exactly full: 0.99 is refused.
    s.booster->value = 0.99f;
    s.gm->CarPowerEnable();
    EXPECT_FALSE(s.gm->isPowerEnable);
    s.booster->value = 1.0f;
    s.gm->CarPowerEnable();
    EXPECT_TRUE(s.gm->isPowerEnable);
}

TEST_F(Run, CoinsAndKillsOnTheHud) {
    play(8);
    kill(3);
    s.frame();
    EXPECT_EQ(s.gm->targetText->text, "3/15");
    EXPECT_EQ(s.gm->CoinsText->text, "300");
}

TEST(BareLevel, AControllerWithNoSceneReferencesRunsToItsResult) {
    gh::Engine e;
    gh::test::setUpEngine(e, {gh::ServiceSlot::Prefs});
    e.scenes().setBuildList({"Theme1", "LevelComplete"});
    std::string loaded;
    // Stands in for real scene loading: it notes the name and reports success, so the result can
    // be checked without building that scene.
    e.scenes().setLoader([&loaded](gh::Engine&, const std::string& scene, std::string&) {
        loaded = scene;
        return true;
    });
    e.prefs().setInt("selectedLevel", 2);
    e.createObject("GameManager").addComponent<GameManager>();
    GameManager& gm = *GameManager::instance;
    // These calls work on panels, a pop-up and cameras that are all unset here, and must get by
    // without them.
    gm.CloseTargetPanel();
    gm.PopText();
    gm.switchCam();
    gm.closePopUp(nullptr);
    gm.TargetCompleted = 2;
    // The first frame finds 2 of 2 kills and completes the level; the other 300 are the 5 s until
    // the result loads.
    for (int i = 0; i < 301; ++i) e.frame(LevelScene::FrameTicks);
    EXPECT_EQ(loaded, "LevelComplete");
}
