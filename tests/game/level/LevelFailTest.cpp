/*
 * Runs the fail screen from its real scene file and checks what it does to time, sound, saved
 * coins, ads and the choice of next scene. A test makes a fresh ResultScreen, calls failed() to
 * store a lost level and open the scene, then clicks buttons by name. Results are read back from
 * the prefs, the audio history, the recording ad service, the log and the device's list of opened
 * addresses.
 */
#include <gtest/gtest.h>

#include "ResultScreen.h"
#include "common/LevelHandOff.h"
#include "common/PrefKeys.h"
#include "level/LevelFail.h"
#include "platform/audio/ClipLibrary.h"

namespace {

// Failed on level 9 (theme 6), after an earlier win had stored its coins.
void failed(ResultScreen& s) {
    // The prefs are filled before the scene opens, so code that runs during the load already finds
    // them.
    gh::Prefs& p = s.engine.prefs();
    p.setInt(PrefKeys::selectedLevel, 9);
    p.setInt(PrefKeys::selectedTheme, 6);
    p.setInt(PrefKeys::coins, 350);
    p.setInt(PrefKeys::totalcoins, 900);
    p.setString(PrefKeys::GoTOMenu, "carselection");
    // Time is stopped first, so a scale of 1 after the load shows that the screen itself set it
    // running again.
    s.engine.time().setTimeScale(0.0f);
    s.open("LevelFail");
}

}  // namespace

TEST(LevelFailScreen, RunsTimeAgainPlaysItsTrackOnceAndPaysNothing) {
    ResultScreen s;
    failed(s);
    EXPECT_EQ(s.engine.time().timeScale(), 1.0f);
    const auto& started = s.audio().history().back();
    EXPECT_EQ(started.clip, gh::ClipLibrary::FailMusic);
    EXPECT_FALSE(started.loop);
    // The clip length in seconds times 60 gives frames, and the cast drops the fraction: 2.51 s
    // would give 150. The two extra frames carry the run past the true end, where a looping clip
    // would still be playing.
    s.frames(int(s.audio().clipLength(gh::ClipLibrary::FailMusic) * 60.0f) + 2);
    EXPECT_TRUE(s.audio().playingClips().empty());
    EXPECT_EQ(s.engine.prefs().getInt(PrefKeys::totalcoins), 900);
    EXPECT_EQ(s.engine.prefs().getInt(PrefKeys::coins), 350);
}

TEST(LevelFailScreen, HomeAndRetryShowAnInterstitialAndLeave) {
    struct Case {
        const char* button;
        const char* scene;
        const char* levelToGo;
        const char* goToMenu;
    };
    // Home does not touch the menu's landing page, so the menu opens on the garage and takes
    // the key back to "Menu"; a retry leaves the key for the next menu.
    const Case cases[] = {{"HomeButton", "Menu", "", "Menu"}, {"RetryButton", "Loading", "Theme6", "carselection"}};
    for (const Case& c : cases) {
        ResultScreen s;
        failed(s);
        // Read before the click, because click() runs a frame afterwards and the counter would
        // then no longer match the one recorded with the ad.
        const int64_t frame = s.engine.time().frameCount();
        s.click(c.button);
        EXPECT_EQ(s.ads->interstitials, std::vector<int64_t>{frame}) << c.button;
        EXPECT_EQ(s.scene(), c.scene) << c.button;
        EXPECT_EQ(LevelHandOff::LevelToGo, c.levelToGo) << c.button;
        EXPECT_EQ(s.engine.prefs().getString(PrefKeys::GoTOMenu), c.goToMenu) << c.button;
        // The std::string makes this a comparison of text; two const char pointers would compare
        // by address.
        if (c.scene == std::string("Menu")) {
            EXPECT_NE(s.engine.find("GaragePage"), nullptr) << c.button;
        }
        // The level's selection is kept for a retry.
        EXPECT_EQ(s.engine.prefs().getInt(PrefKeys::selectedLevel), 9) << c.button;
        EXPECT_EQ(s.engine.prefs().getInt(PrefKeys::totalcoins), 900) << c.button;
    }
}

TEST(LevelFailScreen, WatchShowsAVideoThatGrantsNothingAndTheOtherButtonsOnlyWriteTheirNames) {
    ResultScreen s;
    failed(s);
    s.click("WatchButton");
    EXPECT_EQ(s.ads->rewardedShown, 1);
    // The reward is raised by hand, as the ad service would after a watched video; the total must
    // still be 900 afterwards.
    s.ads->rewardEarned.raise();
    EXPECT_TRUE(s.logged("Watch"));
    EXPECT_EQ(s.engine.prefs().getInt(PrefKeys::totalcoins), 900);
    const std::pair<const char*, const char*> buttons[] = {
        {"SubscribeButton", "Subscribe"}, {"LikeButton", "fbLike"}, {"FollowButton", "follow"}};
    for (auto [button, line] : buttons) {
        s.click(button);
        EXPECT_TRUE(s.logged(line)) << button;
    }
    s.click("MoreGamesButton");
    // A size of exactly one also shows that the buttons clicked before this one opened no address,
    // and it guards the index below.
    ASSERT_EQ(s.device().urlRequests().size(), 1u);
    EXPECT_EQ(s.device().urlRequests()[0].address,
              "https://grimhaul.example/store/maker");
    EXPECT_EQ(s.scene(), "LevelFail");
    EXPECT_TRUE(s.ads->interstitials.empty());
}
