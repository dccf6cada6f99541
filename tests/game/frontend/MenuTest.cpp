/*
 * Checks the main menu from the outside: what it shows for given saved progress, which page each
 * button and the back key lead to, and what it does to time, sleep, music and volume. A test
 * usually writes prefs, calls open() to load the scene with them, acts by clicks or the back key,
 * then compares openPage(), labels, prefs or log lines. Tables of cases reload the scene for each
 * row in the same engine, so pages start afresh while prefs carry over unless a row overwrites
 * them.
 */
#include "common/LevelHandOff.h"
#include "MenuScene.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/SoundManager.h"

namespace {

// The object must have a Text component; there is no check for a missing one.
std::string label(gh::GameObject& o) { return o.getComponent<gh::Text>()->text; }

}  // namespace

TEST_F(MenuScene, AFreshInstallOpensTheMainPageWithTruckOne) {
    open();
    frames(1);
    EXPECT_EQ(pref("SelectedCar"), 1);
    EXPECT_EQ(openPage(), "main");
    EXPECT_TRUE(active("MenuCar"));
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(active("MenuCar/MenuTruck" + std::to_string(n)), n == 1) << n;
    // The level selection has not been set up yet, so no level is recorded as open.
    EXPECT_EQ(label(obj("MainPage/Progress/Count")), "0/ 25");
    // hasKey tells a key that was never written from a stored 0, which getInt alone would not
    // show.
    EXPECT_FALSE(e.prefs().hasKey("LevelsUnlocked"));
    EXPECT_EQ(label(obj("MainPage/Balance/Amount")), "0");
}

TEST_F(MenuScene, TheMainPageShowsTheStoredTruckProgressAndBalance) {
    struct Case {
        int selectedCar, levelsUnlocked, coins;
        const char* progress;
    };
    // The last case stores 26, one more than there are levels, and the label must still stop at
    // "25/ 25".
    for (const Case& c : {Case{3, 7, 4250, "7/ 25"}, Case{5, 25, 0, "25/ 25"}, Case{2, 26, 90, "25/ 25"}}) {
        e.prefs().setInt("SelectedCar", c.selectedCar);
        e.prefs().setInt("LevelsUnlocked", c.levelsUnlocked);
        e.prefs().setInt("totalcoins", c.coins);
        open();
        for (int n = 1; n <= 5; ++n) EXPECT_EQ(active("MenuCar/MenuTruck" + std::to_string(n)), n == c.selectedCar);
        EXPECT_EQ(label(obj("MainPage/Progress/Count")), c.progress);
        EXPECT_EQ(label(obj("MainPage/Balance/Amount")), std::to_string(c.coins));
    }
}

// "GoTOMenu" opens the garage once, after a level-complete retry or next; any other text opens
// the main page.
TEST_F(MenuScene, GoToMenuOpensTheGarageOnce) {
    // The text is matched exactly: "carselection" opens the garage and is overwritten with "Menu",
    // while "CarSelection" differs in case, opens the main page and stays as it was.
    struct Case {
        const char* goToMenu;
        const char* page;
        bool truckDisplay;
        const char* after;
    };
    const Case cases[] = {
        {"carselection", "garage", false, "Menu"},
        {"Menu", "main", true, "Menu"},
        {"", "main", true, ""},
        {"CarSelection", "main", true, "CarSelection"},
    };
    for (const Case& c : cases) {
        e.prefs().setString("GoTOMenu", c.goToMenu);
        open();
        frames(1);
        EXPECT_EQ(openPage(), c.page) << c.goToMenu;
        EXPECT_EQ(active("MenuCar"), c.truckDisplay) << c.goToMenu;
        EXPECT_EQ(e.prefs().getString("GoTOMenu"), c.after) << c.goToMenu;
    }
    e.prefs().setString("GoTOMenu", "carselection");
    // No frame runs between the two loads, so the first load by itself has to use up the request;
    // the second then finds "Menu".
    open();
    open();
    EXPECT_EQ(openPage(), "main");
}

TEST_F(MenuScene, TheBackKeyClosesOnePageAtATime) {
    struct Case {
        const char* what;
        // A plain function pointer holds only lambdas that capture nothing, so the fixture comes
        // in as an argument.
        void (*openPage)(MenuScene&);
        const char* after;
        bool truckDisplay;
    };
    const Case cases[] = {
        {"settings", [](MenuScene& s) { s.click("MainPage/SettingsButton"); }, "main", true},
        {"garage", [](MenuScene& s) { s.click("MainPage/PlayButton"); }, "main", true},
        {"level selection",
         [](MenuScene& s) {
             s.click("MainPage/PlayButton");
             s.frames(1);
             s.click("GaragePage/SelectButton");
         },
         "garage", false},
        {"rate-us page: not in the cascade", [](MenuScene& s) { s.click("MainPage/RateUsButton"); }, "rate", true},
        {"exit page over the main page: not in the cascade", [](MenuScene& s) { s.click("MainPage/ExitButton"); },
         "main+quit", true},
        {"main page: nothing to close", [](MenuScene&) {}, "main", true},
    };
    for (const Case& c : cases) {
        // Reloading closes whatever the case before left open, such as the rate-us page that the
        // back key does not close.
        open();
        frames(1);
        c.openPage(*this);
        frames(1);
        back();
        EXPECT_EQ(openPage(), c.after) << c.what;
        EXPECT_EQ(active("MenuCar"), c.truckDisplay) << c.what;
    }
}

TEST_F(MenuScene, BackFromTheGarageCancelsTheContinueToTheNextLevel) {
    open();
    click("MainPage/PlayButton");
    // Set after the garage is open, so it can only be the back key that clears it, not the opening
    // of the page.
    LevelHandOff::Gonextlevel = true;
    back();
    EXPECT_FALSE(LevelHandOff::Gonextlevel);
    // Back from the level selection does not touch it.
    click("MainPage/PlayButton");
    frames(1);
    click("GaragePage/SelectButton");
    LevelHandOff::Gonextlevel = true;
    back();
    // Shows that the back key did close the level selection, so the flag did not survive merely
    // because the press was ignored.
    EXPECT_EQ(openPage(), "garage");
    EXPECT_TRUE(LevelHandOff::Gonextlevel);
}

TEST_F(MenuScene, PagesOpenAndCloseFromTheirButtons) {
    struct Case {
        // Clicked in order with no frame in between, so a page has to take clicks as soon as the
        // button before has opened it.
        std::vector<const char*> clicks;
        const char* page;
        const char* log;
    };
    const Case cases[] = {
        {{"MainPage/SettingsButton"}, "settings", "Settings"},
        {{"MainPage/SettingsButton", "SettingsPage/Panel/CloseButton"}, "main", "Settings"},
        {{"MainPage/RateUsButton"}, "rate", "rateUs"},
        {{"MainPage/RateUsButton", "RateUsPage/Panel/LaterButton"}, "main", "rateUs"},
        {{"MainPage/RateUsButton", "RateUsPage/Panel/RateButton"}, "rate", "rateUs"},
        {{"MainPage/ExitButton"}, "main+quit", nullptr},
        {{"MainPage/ExitButton", "QuitPage/Panel/NoButton"}, "main", "No"},
        {{"MainPage/MoreGamesButton"}, "main", "moregames"},
        {{"MainPage/PlayButton"}, "garage", "play"},
    };
    for (const Case& c : cases) {
        open();
        frames(1);
        for (const char* b : c.clicks) EXPECT_TRUE(click(b)) << b;
        EXPECT_EQ(openPage(), c.page) << c.clicks.back();
        // A null log means the case checks no log line, as for the exit button alone.
        if (c.log) {
            EXPECT_TRUE(logged(c.log)) << c.log;
        }
    }
    // Kept out of the table because it asks the engine to quit; it runs last, after every case
    // that still needs a scene.
    open();
    click("MainPage/ExitButton");
    click("QuitPage/Panel/YesButton");
    EXPECT_TRUE(logged("Yes"));
    EXPECT_TRUE(e.quitRequested());
}

TEST_F(MenuScene, TheMenuRunsTimeAgainAndKeepsTheScreenAwake) {
    // Time stands still, as a paused level would leave it, so the scale of 1 below must come from
    // the menu's start.
    e.time().setTimeScale(0.0f);
    open();
    EXPECT_EQ(e.time().timeScale(), 1.0f);
    EXPECT_EQ(e.device().sleepTimeout(), gh::Device::NeverSleep);
}

// The music manager comes from the splash and outlives it; each start of the menu plays the
// menu's track from its beginning, looping.
TEST_F(MenuScene, TheMenuPlaysItsTrackOnTheKeptMusicManager) {
    e.beginBatch();
    gh::GameObject& keeper = e.createObject("Music");
    // Without this the object would not outlast the scene loads below, and the menu would have no
    // music manager to play on.
    keeper.keepAcrossScenes = true;
    gh::AudioSource& source = keeper.addComponent<gh::AudioSource>();
    source.spatial = false;
    SoundManager& music = keeper.addComponent<SoundManager>();
    music.BGClip = {"music_menu", "music_level", "music_complete", "music_fail"};
    e.endBatch();
    for (int visit = 0; visit < 2; ++visit) {
        // The count is taken before each visit, so the second one passes only if the track is
        // started again, not if it merely keeps playing from the first.
        const uint64_t before = e.audio().playedCount();
        open();
        frames(1);
        // Stops the test here if nothing was played, since back() on an empty history is
        // undefined.
        ASSERT_GT(e.audio().playedCount(), before);
        EXPECT_EQ(e.audio().history().back().clip, "music_menu");
        EXPECT_TRUE(e.audio().history().back().loop);
    }
}

TEST_F(MenuScene, TheSettingsMuteButtonSilencesTheGameAndBack) {
    open();
    click("MainPage/SettingsButton");
    click("SettingsPage/Panel/MuteButton");
    EXPECT_EQ(e.audio().volume(), 0.0f);
    EXPECT_EQ(obj("SettingsPage/Panel/MuteButton").getComponent<gh::Image>()->sprite, "mute");
    click("SettingsPage/Panel/MuteButton");
    EXPECT_EQ(e.audio().volume(), 1.0f);
}
