/*
 * Opens the result screen after a won level and checks what it pays, unlocks, shows and plays, and
 * where its buttons lead. The screen takes the level, the run's coins and the balance from the
 * store and settles them while it opens, so every test fills the store first. After that, the
 * balance changes only when a video reward is earned. Ads, sound, links and scene loads are read
 * back from the test scene, and static hand-off values carry the choice of the next level to the
 * following scene.
 */
#include <gtest/gtest.h>

#include <climits>

#include "ResultScreen.h"
#include "common/LevelHandOff.h"
#include "common/PrefKeys.h"
#include "level/LevelComplete.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/Reflect.h"
#include "services/SoundManager.h"

namespace {

// A level just completed: the level controller has stored the run's coins.
void completed(ResultScreen& s, int level, int unlocked, int coins, int balance) {
    // All four values have to be stored before open(), because opening the screen already pays the
    // coins and unlocks the level.
    gh::Prefs& p = s.engine.prefs();
    p.setInt(PrefKeys::selectedLevel, level);
    p.setInt(PrefKeys::LevelsUnlocked, unlocked);
    p.setInt(PrefKeys::coins, coins);
    p.setInt(PrefKeys::totalcoins, balance);
    s.open("LevelComplete");
}

}  // namespace

TEST(LevelCompleteScreen, PaysTheRunsCoinsShowsTheResultAndOpensTheNextLevelOnlyAfterTheNewest) {
    struct Case {
        int level, unlocked, coins, balance;
        int unlockedAfter;
    };
    const Case cases[] = {
        {3, 3, 600, 1000, 4},  // the newest level, first time
        {2, 6, 300, 50, 6},    // a replay pays but opens nothing
        {25, 25, 1200, 0, 26}, // the last level: every level is then done
        {1, 1, 0, 0, 2},       // no kills, still the newest
        {12, 11, 80, 5, 11},   // a level above the open ones (not reachable by play) opens nothing
    };
    for (const Case& c : cases) {
        // A new screen for each case, since opening one pays into its store. The first case goes
        // from 1000 to 1600 and opens level 4, because 3 was the newest.
        ResultScreen fresh;
        completed(fresh, c.level, c.unlocked, c.coins, c.balance);
        gh::Prefs& p = fresh.engine.prefs();
        const std::string level = std::to_string(c.level);
        const std::string balance = std::to_string(c.balance + c.coins);
        EXPECT_EQ(fresh.text("LevelNum"), "LEVEL " + level);
        EXPECT_EQ(fresh.text("Mission/Value"), level + "/25");
        EXPECT_EQ(fresh.text("Earned/Value"), std::to_string(c.coins));
        EXPECT_EQ(fresh.text("Balance/Value"), balance);
        EXPECT_EQ(fresh.text("BalanceBadge/Amount"), balance);
        EXPECT_EQ(p.getInt(PrefKeys::totalcoins), c.balance + c.coins) << "level " << c.level;
        // The unlock moves by one only when the level played equals the unlocked one. A lower or
        // higher level leaves it alone.
        EXPECT_EQ(p.getInt(PrefKeys::LevelsUnlocked), c.unlockedAfter) << "level " << c.level;
        EXPECT_EQ(p.getInt(PrefKeys::coins), c.coins) << "the earnings stay for the next visit";
    }
}

// An edited save at the top of int: the payment, the reward and the unlock stop there, never wrap round.
TEST(LevelCompleteScreen, ABalanceAndALevelAtTheTopOfIntStayThere) {
    ResultScreen s;
    // Only 100 below the top, a payment of 600 would overshoot by 500. The level is at the top as
    // well, so one more unlock would overflow too.
    completed(s, INT_MAX, INT_MAX, 600, INT_MAX - 100);
    gh::Prefs& p = s.engine.prefs();
    EXPECT_EQ(p.getInt(PrefKeys::totalcoins), INT_MAX);
    EXPECT_EQ(p.getInt(PrefKeys::LevelsUnlocked), INT_MAX);
    EXPECT_EQ(s.text("Balance/Value"), "2147483647");
    s.click("RewardButton");
    // Another 100 on a full balance has to leave it as it is.
    s.ads->rewardEarned.raise();
    EXPECT_EQ(p.getInt(PrefKeys::totalcoins), INT_MAX);
}

TEST(LevelCompleteScreen, PublishesItselfClearsThePendingNextLevelAndPlaysItsTrackOnce) {
    ResultScreen s;
    // Set beforehand so that the check below can see the screen clear it.
    LevelHandOff::Gonextlevel = true;
    completed(s, 4, 4, 100, 0);
    ASSERT_NE(LevelComplete::instance, nullptr);
    EXPECT_FALSE(LevelHandOff::Gonextlevel);
    ASSERT_NE(SoundManager::instance, nullptr);
    const auto& started = s.audio().history().back();
    EXPECT_EQ(started.clip, gh::ClipLibrary::CompleteMusic);
    EXPECT_FALSE(started.loop);
    // Turns the clip's length in seconds into frames. The cast drops a fraction of a frame, so two
    // more are added to be past the end; a looping track would still be playing.
    s.frames(int(s.audio().clipLength(gh::ClipLibrary::CompleteMusic) * 60.0f) + 2);
    EXPECT_TRUE(s.audio().playingClips().empty()) << "silent once the track has played";
}

// Each video pays 100 into the balance; the labels keep the balance shown on arrival.
TEST(LevelCompleteScreen, EachEarnedVideoRewardPaysOneHundredWhileTheLabelsStayAsTheyWere) {
    ResultScreen s;
    completed(s, 5, 5, 250, 1000);
    // The click only shows the video. Payment hangs on the reward event, raised by hand below, so
    // a video left early pays nothing.
    s.click("RewardButton");
    EXPECT_EQ(s.ads->rewardedShown, 1);
    EXPECT_EQ(s.engine.prefs().getInt(PrefKeys::totalcoins), 1250) << "nothing before the reward is earned";
    s.ads->rewardEarned.raise();
    s.click("RewardButton");
    s.ads->rewardEarned.raise();
    EXPECT_EQ(s.ads->rewardedShown, 2);
    // 1000 and the run's 250 make 1250 on arrival, and two rewards of 100 make 1450.
    EXPECT_EQ(s.engine.prefs().getInt(PrefKeys::totalcoins), 1450);
    EXPECT_EQ(s.text("Balance/Value"), "1250");
    EXPECT_EQ(s.text("BalanceBadge/Amount"), "1250");
}

TEST(LevelCompleteScreen, EveryWayOutShowsAnInterstitialThenLoadsItsScene) {
    struct Case {
        const char* button;
        const char* goToMenu;
        bool gonext;
        const char* levelToGo;
        const char* scene;
        const char* line;  // "" for none
    };
    // Retry's "carselection" has been read by the menu, which opened on the garage and wrote "Menu".
    const Case cases[] = {
        {"HomeButton", "Menu", false, "", "Menu", "Gohome"},
        {"RetryButton", "Menu", false, "", "Menu", ""},
        {"NextButton", "carselection", true, "Menu", "Loading", "Gonext"},
    };
    for (const Case& c : cases) {
        ResultScreen r;
        r.engine.prefs().setInt(PrefKeys::selectedLevel, 2);
        r.engine.prefs().setInt(PrefKeys::LevelsUnlocked, 2);
        // A value no exit writes, so the check below proves that the button, or the menu it
        // opened, replaced it.
        r.engine.prefs().setString(PrefKeys::GoTOMenu, "something else");
        r.open("LevelComplete");
        // Taken before the click, so the interstitial must be shown in the very frame of the
        // click, ahead of the scene load.
        const int64_t frame = r.engine.time().frameCount();
        r.click(c.button);
        EXPECT_EQ(r.ads->interstitials, std::vector<int64_t>{frame}) << c.button;
        EXPECT_EQ(r.scene(), c.scene) << c.button;
        EXPECT_EQ(r.engine.prefs().getString(PrefKeys::GoTOMenu), c.goToMenu) << c.button;
        // Compared as a string, because two char pointers would compare addresses. The open garage
        // page shows that the menu received Retry's request, which the stored value no longer
        // does.
        if (c.button == std::string("RetryButton")) {
            EXPECT_NE(r.engine.find("GaragePage"), nullptr);
        }
        EXPECT_EQ(LevelHandOff::Gonextlevel, c.gonext) << c.button;
        // Next goes through the loading scene and leaves its real destination here; the other
        // exits load theirs directly and leave it empty.
        EXPECT_EQ(LevelHandOff::LevelToGo, c.levelToGo) << c.button;
        if (*c.line) {
            EXPECT_TRUE(r.logged(c.line)) << c.button;
        }
        EXPECT_TRUE(r.logged("Show Ad")) << c.button;
        // The facade survived the load and asks for the next ad 2 s after the exit.
        r.frames(120);
        // 120 frames are the 2 s, and the load must fall on exactly that frame. A list of one
        // entry also rules out a second request.
        EXPECT_EQ(r.ads->loads, std::vector<int64_t>{frame + 120}) << c.button;
    }
}

TEST(LevelCompleteScreen, MoreGamesAndTheSocialButtonsStayOnTheScreen) {
    ResultScreen s;
    struct Case {
        const char* button;
        const char* line;
    };
    const Case cases[] = {{"MoreGamesButton", "GoMG"},
                          {"SubscribeButton", "Subscribe"},
                          {"LikeButton", "fbLike"},
                          {"FollowButton", "follow"}};
    completed(s, 2, 2, 0, 0);
    for (const Case& c : cases) {
        s.click(c.button);
        EXPECT_TRUE(s.logged(c.line)) << c.button;
    }
    s.click("ShareButton");
    // Counted after all five buttons were clicked, so a single request also shows that the other
    // four opened no address.
    ASSERT_EQ(s.device().urlRequests().size(), 1u);
    EXPECT_EQ(s.device().urlRequests()[0].address,
              "https://grimhaul.example/store/maker");
    EXPECT_EQ(s.scene(), "LevelComplete");
    // None of these buttons leaves the screen, so none of them may cost the player an
    // interstitial.
    EXPECT_TRUE(s.ads->interstitials.empty());
    EXPECT_EQ(s.engine.prefs().getInt(PrefKeys::totalcoins), 0);
}

TEST(LevelCompleteScreen, ButtonsWithoutABindingOfTheirOwnWriteTheirNames) {
    ResultScreen s;
    completed(s, 2, 2, 0, 0);
    LevelComplete& lc = *LevelComplete::instance;
    // Called through member pointers, as no button leads to them. Each writes its name to the log,
    // and the balance check after the loop shows that not even the two video offers pay anything.
    const std::pair<void (LevelComplete::*)(), const char*> ops[] = {
        {&LevelComplete::WatchForDouble, "WatchForDouble"}, {&LevelComplete::Watch50C, "Watch50C"},
        {&LevelComplete::Garage, "Garage"}, {&LevelComplete::Levels, "Levels"}};
    for (auto [op, line] : ops) {
        (lc.*op)();
        EXPECT_TRUE(s.logged(line)) << line;
    }
    EXPECT_EQ(s.engine.prefs().getInt(PrefKeys::totalcoins), 0);
}
