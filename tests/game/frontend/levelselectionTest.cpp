#include "common/LevelHandOff.h"
#include "MenuScene.h"
#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Ui.h"

namespace {

class LevelPage : public MenuScene {
protected:
    // Takes the player's route, main page to garage to levels, with a frame after each step so the
    // next page is up before its button is clicked. The page pointer is fetched again on every
    // call, since opening the menu anew replaces the earlier page. A failed ASSERT here leaves
    // only this helper, not the test that called it.
    void openLevels() {
        open();
        frames(1);
        click("MainPage/PlayButton");
        frames(1);
        click("GaragePage/SelectButton");
        frames(1);
        page = levelselection::instance;
        ASSERT_NE(page, nullptr);
    }
    // Levels count from 1, as in the object names, so level 1 is "Level1".
    gh::GameObject& button(int level) { return obj("LevelSelectPage/LevelScroll/Levels/Level" + std::to_string(level)); }
    bool locked(int level) { return button(level).transform().find("Lock")->gameObject().activeSelf(); }
    bool pulses(int level) { return e.tweens().isTweening(button(level)); }
    // Returns the number of the one visible theme page, 0 if none is visible and -1 if several
    // are. The -1 sticks: with pages 1 and 3 up, shown goes 1, then -1. A plain comparison with
    // the expected page therefore also proves that the others are hidden.
    int themeShown() {
        int shown = 0;
        for (int p = 1; p <= 3; ++p)
            if (active("LevelSelectPage/ThemePage" + std::to_string(p))) shown = shown ? -1 : p;
        return shown;
    }
    levelselection* page = nullptr;
};

}  // namespace

TEST_F(LevelPage, ProgressDecidesLocksPulseThemePageAndScroll) {
    struct Case {
        int levelsUnlocked;  // 0: never written
        int page;
    };
    // The cases sit on both sides of the page borders, 5 to 6 and 10 to 11. The unwritten case
    // must come first, because later ones leave the key behind. With 26 there is one more open
    // than there are buttons, so nothing is locked and nothing pulses.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{5, 1}, Case{6, 2}, Case{10, 2}, Case{11, 3}, Case{26, 3}}) {
        if (c.levelsUnlocked) e.prefs().setInt("LevelsUnlocked", c.levelsUnlocked);
        openLevels();
        const int u = c.levelsUnlocked ? c.levelsUnlocked : 1;
        EXPECT_EQ(pref("LevelsUnlocked"), u);
        for (int k = 1; k <= 25; ++k) {
            EXPECT_EQ(locked(k), k > u) << "level " << k << " with " << u << " open";
            EXPECT_EQ(pulses(k), k == u) << "level " << k << " with " << u << " open";
        }
        EXPECT_EQ(themeShown(), c.page) << u;
        EXPECT_EQ(page->index, c.page) << u;
        // The scroll position is the count of levels before the newest over 25: 6 open gives 5/25
        // = 0.2, and 26 gives exactly 1, the far end.
        EXPECT_FLOAT_EQ(page->scroll->horizontalNormalizedPosition, float(u - 1) / 25.0f) << u;
        // Keys and pads start on the newest open level, which the scroll position shows.
        EXPECT_EQ(e.ui().focusedButton(), button(std::min(u, 25)).getComponent<gh::Button>()) << u;
    }
}

TEST_F(LevelPage, TheNewestLevelPulsesGently) {
    e.prefs().setInt("LevelsUnlocked", 3);
    openLevels();
    float largest = 1.0f, smallest = 2.0f;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        largest = std::max(largest, button(3).transform().localScale().x);
        smallest = std::min(smallest, button(3).transform().localScale().x);
    }
    EXPECT_NEAR(largest, 1.01f, 0.0005f);
    EXPECT_NEAR(smallest, 1.0f, 0.0005f);
    EXPECT_FLOAT_EQ(button(3).transform().localScale().z, 1.0f);
}

TEST_F(LevelPage, ThemePagesStepWithinOneToThree) {
    struct Case {
        int levelsUnlocked;
        bool next;
        int page;
    };
    // One open level starts on page 1, 7 on page 2 and 12 on page 3. Stepping back from 1 or on
    // from 3 keeps the page, and the middle page can go both ways.
    for (const Case& c : {Case{1, true, 2}, Case{1, false, 1}, Case{7, true, 3}, Case{7, false, 1}, Case{12, true, 3},
                          Case{12, false, 2}}) {
        e.prefs().setInt("LevelsUnlocked", c.levelsUnlocked);
        openLevels();
        // Read after opening and before the click, since an unturned page must leave exactly this
        // position.
        const float before = page->scroll->horizontalNormalizedPosition;
        click(c.next ? "LevelSelectPage/NextPageButton" : "LevelSelectPage/PrevPageButton");
        EXPECT_EQ(themeShown(), c.page) << c.levelsUnlocked << (c.next ? " next" : " previous");
        EXPECT_EQ(page->index, c.page);
        // A page that turned moves the list to its own levels; one that did not leaves the list
        // where it was.
        const bool turned = c.page != levelselection::pageFor(c.levelsUnlocked);
        // Pages count from 1 but pageScroll from 0, so page 2 rests at pageScroll[1].
        const float rest = page->pageScroll[size_t(c.page - 1)];
        EXPECT_FLOAT_EQ(page->scroll->horizontalNormalizedPosition, turned ? rest : before) << c.levelsUnlocked;
    }
}

// A page turned to shows its own levels from the view's left edge, the page before it out of view.
TEST_F(LevelPage, ATurnedPageShowsItsOwnLevels) {
    struct Case {
        const char* button;
        int page, first;
    };
    e.prefs().setInt("LevelsUnlocked", 1);
    openLevels();
    // Measured once: turning a page moves the buttons inside the view, not the view itself.
    const gh::ScreenRect view = *e.ui().screenRect(obj("LevelSelectPage/LevelScroll"));
    // True only if the button lies wholly inside the view from left to right. A button cut by an
    // edge satisfies neither this nor outOfView, so both checks reject half-shown levels.
    auto inView = [&](int level) {
        const gh::ScreenRect r = *e.ui().screenRect(button(level));
        return r.min.x >= view.min.x && r.max.x <= view.max.x;
    };
    auto outOfView = [&](int level) {
        const gh::ScreenRect r = *e.ui().screenRect(button(level));
        return r.max.x <= view.min.x || r.min.x >= view.max.x;
    };
    // The cases form one walk, 1 to 2 to 3 and back to 1, each starting where the last one ended,
    // so their order matters. A page holds five levels, which makes page 3 begin at 2 * 5 + 1 =
    // 11.
    for (const Case& c : {Case{"NextPageButton", 2, 6}, Case{"NextPageButton", 3, 11}, Case{"PrevPageButton", 2, 6},
                          Case{"PrevPageButton", 1, 1}}) {
        click(std::string("LevelSelectPage/") + c.button);
        frames(1);
        ASSERT_EQ(page->index, c.page);
        for (int level = c.first; level < c.first + 5; ++level)
            EXPECT_TRUE(inView(level)) << "level " << level << " on page " << c.page;
        // Page 1 has no level before its first, so there is no button to look for.
        if (c.first > 1) {
            EXPECT_TRUE(outOfView(c.first - 1)) << "level " << c.first - 1 << " on page " << c.page;
        }
        // The view starts at the page's first level: the one before it is gone, not cut.
        const gh::ScreenRect first = *e.ui().screenRect(button(c.first));
        EXPECT_LT(first.min.x - view.min.x, 0.1f * view.size().x) << "page " << c.page;
    }
}

// The page keeps its state when it is left for the garage and opened again.
TEST_F(LevelPage, ShownAgainItKeepsItsPage) {
    openLevels();
    click("LevelSelectPage/NextPageButton");
    back();
    click("GaragePage/SelectButton");
    EXPECT_EQ(themeShown(), 2);
    // The same instance proves that the page was hidden and shown, not built again, which is why
    // its page number survives.
    EXPECT_EQ(page, levelselection::instance);
}

TEST_F(LevelPage, AClosedLevelOnlyLogs) {
    e.prefs().setInt("LevelsUnlocked", 4);
    openLevels();
    // With 4 open, level 5 is the first closed one. Its button still takes the click, but nothing
    // is stored and no scene is asked for.
    click("LevelSelectPage/LevelScroll/Levels/Level5");
    frames(1);
    EXPECT_TRUE(logged("Lockd"));
    EXPECT_FALSE(logged("gotoLevel"));
    EXPECT_FALSE(e.prefs().hasKey("selectedLevel"));
    EXPECT_EQ(e.scenes().activeScene(), "Menu");
}

TEST_F(LevelPage, AnOpenLevelStartsWithItsThemeAndDifficulty) {
    struct Case {
        int level, theme, difficulty;
    };
    for (const Case& c : {Case{5, 4, 4}, Case{1, 1, 0}, Case{3, 6, 0}, Case{14, 1, 2}, Case{25, 8, 4}}) {
        e.prefs().setInt("LevelsUnlocked", 26);
        openLevels();
        const size_t sounds = e.audio().history().size();
        click("LevelSelectPage/LevelScroll/Levels/Level" + std::to_string(c.level));
        EXPECT_EQ(pref("selectedLevel"), c.level);
        EXPECT_EQ(pref("selectedTheme"), c.theme);
        EXPECT_EQ(pref("DiffLevel"), c.difficulty);
        EXPECT_EQ(LevelHandOff::LevelToGo, "Theme" + std::to_string(c.theme));
        EXPECT_TRUE(logged("index " + std::to_string(c.theme)));
        EXPECT_TRUE(logged("index11111111 " + std::to_string(c.theme)));
        // The click sounds at the main camera.
        ASSERT_EQ(e.audio().history().size(), sounds + 1);
        const gh::Audio::Played& click = e.audio().history().back();
        EXPECT_EQ(click.clip, "buttonsound");
        EXPECT_EQ(click.position, obj("MenuCamera").transform().position());
        frames(1);
        EXPECT_EQ(e.scenes().activeScene(), "Loading");
    }
}

TEST_F(LevelPage, WithoutAMainCameraTheLevelDoesNotStart) {
    openLevels();
    // Switching the component off leaves the level without a main camera to play its sound at.
    // loadLevel gets as far as its log line, then returns before it stores a level or asks for a
    // scene.
    obj("MenuCamera").getComponent<gh::Camera>()->setEnabled(false);
    page->loadLevel(1);
    EXPECT_TRUE(logged("gotoLevel"));
    EXPECT_FALSE(e.prefs().hasKey("selectedLevel"));
    frames(1);
    EXPECT_EQ(e.scenes().activeScene(), "Menu");
}

TEST_F(LevelPage, CheckLevelLocksDrawsOpenAndClosedPictures) {
    e.prefs().setInt("LevelsUnlocked", 3);
    openLevels();
    // Called by hand on the open page. The newest level counts as open, so with 3 stored the
    // change of picture falls between buttons 3 and 4.
    page->checkLevelLocks();
    for (int k = 1; k <= 25; ++k)
        EXPECT_EQ(button(k).getComponent<gh::Image>()->sprite, k <= 3 ? page->UnlockImg : page->LockImg) << k;
}

// Next on the last page and previous on the first have nothing to turn to: they are greyed out
// and the keys' focus passes over them; a press with the keys that turns to an end hands the
// focus to the other page button.
TEST_F(LevelPage, PageButtonsAreLiveOnlyWhereThereIsAPageToTurnTo) {
    // Looks the button up by name at each use, so it stays right after openLevels has built the
    // menu again.
    auto pageButton = [&](const char* name) {
        return obj(std::string("LevelSelectPage/") + name).getComponent<gh::Button>();
    };
    struct Case {
        int levelsUnlocked;
        bool next, prev;
    };
    for (const Case& c : {Case{1, true, false}, Case{7, true, true}, Case{12, false, true}}) {
        SCOPED_TRACE(c.levelsUnlocked);
        e.prefs().setInt("LevelsUnlocked", c.levelsUnlocked);
        openLevels();
        EXPECT_EQ(pageButton("NextPageButton")->usable(), c.next);
        EXPECT_EQ(pageButton("PrevPageButton")->usable(), c.prev);
        // Down to the bottom row, then all the way to each side.
        for (gh::UiCommand way : {gh::UiCommand::Left, gh::UiCommand::Right}) {
            e.ui().command(gh::UiCommand::Down);
            // Thirty moves are more than the row is long; the surplus ones push against its end,
            // where the focus must still rest on a usable button.
            for (int i = 0; i < 30; ++i) e.ui().command(way);
            EXPECT_TRUE(e.ui().focusedButton()->usable());
        }
    }
    e.prefs().setInt("LevelsUnlocked", 1);
    openLevels();
    // The presses below begin on Next with page 1 up.
    e.ui().setFocus(*pageButton("NextPageButton"));
    struct Press {
        int page;
        const char* focused;
    };
    // One running sequence. Next leads to page 2 and keeps the focus, then to page 3, where Next
    // goes dead and Prev takes over. Prev leads back to 2, then to 1, where it goes dead itself
    // and the focus returns to Next.
    for (const Press& p : {Press{2, "NextPageButton"}, Press{3, "PrevPageButton"}, Press{2, "PrevPageButton"},
                           Press{1, "NextPageButton"}}) {
        ASSERT_TRUE(e.ui().command(gh::UiCommand::Submit));
        frames(1);
        EXPECT_EQ(page->index, p.page);
        EXPECT_EQ(e.ui().focusedButton(), pageButton(p.focused)) << "page " << p.page;
    }
}

// The mouse wheel over the level list runs it sideways: a notch towards the player brings
// later levels in from the right by an eighth of the view, away brings earlier ones back; the
// list stops at its ends.
TEST_F(LevelPage, TheMouseWheelRunsTheListSideways) {
    e.prefs().setInt("LevelsUnlocked", 1);
    openLevels();
    const gh::ScreenRect view = *e.ui().screenRect(obj("LevelSelectPage/LevelScroll"));
    const gh::ScreenRect list = *e.ui().screenRect(obj("LevelSelectPage/LevelScroll/Levels"));
    // A notch moves by WheelStep view widths, but the scroll position is a fraction of the hidden
    // length, list minus view. With a view of 800, a list of 4000 and a step of an eighth, that is
    // 100 / 3200 = 0.03125.
    const float notch = gh::Ui::WheelStep * view.size().x / (list.size().x - view.size().x);
    struct Turn {
        float notches;
        float position;  // in notches from the start
    };
    // The turns add up: 1, then 1 + 8 = 9, then 9 - 4 = 5, and the last 40 back run into the
    // start, which gives 0 and not -35.
    for (const Turn& t : {Turn{-1, 1}, Turn{-8, 9}, Turn{4, 5}, Turn{40, 0}}) {
        SCOPED_TRACE(t.notches);
        const float levelTenWas = e.ui().screenRect(button(10))->min.x;
        gh::PointerEvent turn{gh::PointerPhase::Scroll, view.center(), 0};
        turn.scroll = {0.0f, t.notches};
        e.input().queuePointer(turn);
        frames(1);
        EXPECT_NEAR(page->scroll->horizontalNormalizedPosition, t.position * notch, 1e-4f);
        const float levelTenIs = e.ui().screenRect(button(10))->min.x;
        if (t.notches < 0) {
            EXPECT_LT(levelTenIs, levelTenWas) << "later levels come in from the right";
        }
    }
    // Far more than the list is long, so the position must stop at exactly 1; that is why the
    // check needs no tolerance.
    gh::PointerEvent far{gh::PointerPhase::Scroll, view.center(), 0};
    far.scroll = {0.0f, -1000.0f};
    e.input().queuePointer(far);
    frames(1);
    EXPECT_EQ(page->scroll->horizontalNormalizedPosition, 1.0f);
}

TEST_F(LevelPage, ThePageTitleFollowsTheLevelsAtTheViewsCentre) {
    e.prefs().setInt("LevelsUnlocked", 1);
    openLevels();
    const gh::ScreenRect view = *e.ui().screenRect(obj("LevelSelectPage/LevelScroll"));
    const gh::ScreenRect list = *e.ui().screenRect(obj("LevelSelectPage/LevelScroll/Levels"));
    const float spare = list.size().x - view.size().x;
    std::vector<float> centredAt;  // where each level's button sits in the middle of the view
    for (int k = 1; k <= 25; ++k) centredAt.push_back((e.ui().screenRect(button(k))->center().x - view.center().x) / spare);
    // Back and forth across the list, as a wheel or a drag would move it.
    for (int k : {2, 5, 6, 9, 10, 11, 25, 12, 7, 4, 1}) {
        page->scroll->horizontalNormalizedPosition = centredAt[size_t(k - 1)];
        frames(1);
        EXPECT_EQ(themeShown(), levelselection::pageFor(k)) << "level " << k << " in the middle";
        EXPECT_EQ(page->index, levelselection::pageFor(k)) << "level " << k << " in the middle";
    }
    // Opened on each page's newest level, the title is the one the list shows.
    for (int u = 1; u <= 26; ++u)
        EXPECT_EQ(levelselection::pageFor(levelselection::levelInView(float(u - 1) / 25.0f)), levelselection::pageFor(u)) << u;
}
