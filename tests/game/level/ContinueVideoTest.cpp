/*
 * Plays the continue offer after a failed level against the real scene and a recording ad service.
 * SetUp loads the level and drops the truck's health to zero, so each test begins with the panel
 * up and its countdown running. A test presses the button, steps frames, and ends the video with
 * closeVideo(true) for an earned reward or closeVideo(false) for none. The countdown has to hold
 * from the press until the video closes, including any wait for loading.
 */
#include <gtest/gtest.h>

#include "../../platform/prefs/TempFolder.h"
#include "../services/ServiceScene.h"
#include "TestEngine.h"
#include "app/AppServices.h"
#include "level/GameManager.h"
#include "platform/data/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "truck/PlayerController.h"

namespace {

// The real level scene, headless, with an ad service whose videos the test closes.
class ContinueVideo : public ::testing::Test {
protected:
    void SetUp() override {
        e.log().toStderr(false);
        gh::AppOptions options;
        options.headless = true;
        options.dataDir = folder.path().string();
        ASSERT_TRUE(gh::installServices(e, options));
        // The app's full set of services goes in first, then the prefs and ads slots are filled
        // again with the test's own; in the other order the app's would take their place.
        gh::test::setUpEngine(e, {gh::ServiceSlot::Prefs});
        auto recorder = std::make_unique<RecordingAds>(e);
        // The pointer is taken before the move. The engine then owns the object, and ads stays
        // valid for as long as the engine keeps it installed.
        ads = recorder.get();
        e.install(gh::ServiceSlot::Ads, std::move(recorder));
        std::string error;
        ASSERT_TRUE(loader.attach(e, error)) << error;
        e.prefs().setInt("selectedLevel", 3);
        e.prefs().setInt("SelectedCar", 1);
        ASSERT_TRUE(e.loadSceneNow("Theme1")) << e.lastLoadError();
        GameManager::instance->CloseTargetPanel();
        frames(1);
        // The level is failed through the truck's health, not by setting islevelFail, and two
        // frames later the panel is up.
        PlayerController::instance->health = 0.0f;
        frames(2);
        ASSERT_TRUE(panel().activeSelf());
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) e.frame(gh::Time::TicksPerSecond / 60);
    }
    gh::GameObject& panel() { return *GameManager::instance->VideoPanel; }
    // Runs the button's click directly instead of going through the UI, so it does not test
    // whether a player could reach the button.
    void pressContinue() { panel().transform().find("ContinueButton")->gameObject().getComponent<gh::Button>()->runClick(); }
    float bar() { return panel().transform().find("CountBar/Fill")->gameObject().getComponent<gh::Image>()->fillAmount; }

    // Declared before the engine and so destroyed after it: the data folder still exists while the
    // engine shuts down.
    gh::TempFolder folder;
    gh::Engine e;
    gh::SceneLoader loader{GH_ASSETS_DIR};
    RecordingAds* ads = nullptr;
};

}  // namespace

TEST_F(ContinueVideo, TheContinueButtonShowsAVideoAndTheLevelGoesOnOnlyWhenItsRewardIsEarned) {
    pressContinue();
    EXPECT_EQ(ads->rewardedShown, 1);
    frames(10);
    EXPECT_TRUE(panel().activeSelf()) << "nothing continues before the video is over";
    // True means the reward was earned. The next frame closes the panel, clears the failure,
    // restores full health and sets time running.
    ads->closeVideo(true);
    frames(1);
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_FALSE(GameManager::instance->islevelFail);
    EXPECT_EQ(PlayerController::instance->health, PlayerController::instance->maxhealth);
    EXPECT_EQ(e.time().timeScale(), 1.0f);
}

// The countdown would otherwise run out behind the video; a video closed early gives nothing
// and the countdown goes on from where it stood.
TEST_F(ContinueVideo, TheCountdownWaitsBehindTheVideoAndAClosedVideoContinuesNothing) {
    frames(10);
    const float before = bar();
    pressContinue();
    // Far more than the 125 frames a full countdown lasts, so the level would have been left by
    // now if the bar were not held.
    frames(300);
    ASSERT_EQ(e.scenes().activeScene(), "Theme1") << "the countdown ran out behind the video";
    EXPECT_FLOAT_EQ(bar(), before);
    EXPECT_TRUE(panel().activeSelf());
    ads->closeVideo(false);
    frames(1);
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_TRUE(GameManager::instance->islevelFail);
    // One frame after the video closes the bar is already lower, so the countdown resumed from
    // where it was held and did not refill.
    EXPECT_LT(bar(), before);
    // Less than a full bar is left, under 125 frames, so 130 are enough to reach the fail scene.
    frames(130);
    EXPECT_EQ(e.scenes().activeScene(), "LevelFail");
}

// Before the first video has loaded the button says so; a press then waits for the video with
// the countdown held, and the video shows the moment it has loaded.
TEST_F(ContinueVideo, APressBeforeTheVideoHasLoadedWaitsForIt) {
    auto label = [&] {
        return panel().transform().find("ContinueButton/Label")->gameObject().getComponent<gh::Text>()->text;
    };
    ads->rewardedLoaded = false;
    frames(1);
    EXPECT_EQ(label(), "VIDEO LOADING");
    frames(10);
    const float before = bar();
    EXPECT_LT(before, 1.0f) << "untouched, the countdown runs while the video loads";
    pressContinue();
    frames(300);
    ASSERT_EQ(e.scenes().activeScene(), "Theme1") << "the countdown ran out while the video loaded";
    // The press is remembered but nothing is shown yet; only the wait holds the countdown.
    EXPECT_EQ(ads->rewardedShown, 0);
    EXPECT_FLOAT_EQ(bar(), before);
    ads->rewardedLoaded = true;
    // No second press is made: one frame after loading finishes, the earlier one brings up the
    // video and the label goes back to "CONTINUE".
    frames(1);
    EXPECT_EQ(ads->rewardedShown, 1);
    EXPECT_EQ(label(), "CONTINUE");
    ads->closeVideo(true);
    frames(1);
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_FALSE(GameManager::instance->islevelFail);
}
