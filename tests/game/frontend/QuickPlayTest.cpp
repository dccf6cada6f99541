/*
 * Checks that the front page's quick play picks a level the build can run, stores the choice for
 * the loading screen, and shows the level and the coin balance. Prefs are written before the first
 * frame, because the page fills its texts during that frame. Play and OpenMenu only ask for a
 * scene, so a further frame runs before the loaded scene is read. Loading::LevelToGo outlives a
 * scene, so the tests that set it clear it at the end.
 */
#include <gtest/gtest.h>

#include "FrontScene.h"
#include "frontend/Loading.h"
#include "frontend/QuickPlay.h"
#include "platform/ui/Text.h"

namespace {

// Both texts are wired before any frame runs, so the page has somewhere to write when it first
// shows its numbers.
QuickPlay& makeFrontPage(FrontScene& scene) {
    gh::Engine& e = scene.engine;
    auto& page = e.createObject("FrontPage").addComponent<QuickPlay>();
    page.coinsText = e.createObject("Coins").addComponent<gh::Text>();
    page.levelText = e.createObject("Level").addComponent<gh::Text>();
    return page;
}

}  // namespace

TEST(QuickPlay, PlayStartsTheNewestOpenLevelThatHasItsThemeScene) {
    struct Case {
        int levelsUnlocked;  // -1: never written
        std::vector<std::string> build;
        int level;
        const char* levelToGo;
    };
    const std::vector<std::string> onlyTheme1{"Splash", "Menu", "Loading", "Theme1"};
    const std::vector<std::string> withTheme4{"Splash", "Menu", "Loading", "Theme1", "Theme4"};
    // The search goes down from the newest open level to one whose theme is in the build. With
    // only Theme1, 13 open levels fall back to level 1, while 14 stay at 14 and 26 land on 23.
    // With Theme4 added, 4 falls to 2, since levels 4 and 3 have no scene there.
    const Case cases[] = {
        {-1, onlyTheme1, 1, "Theme1"},  {0, onlyTheme1, 1, "Theme1"},   {1, onlyTheme1, 1, "Theme1"},
        {14, onlyTheme1, 14, "Theme1"}, {13, onlyTheme1, 1, "Theme1"},  {26, onlyTheme1, 23, "Theme1"},
        {2, withTheme4, 2, "Theme4"},   {5, withTheme4, 5, "Theme4"},   {4, withTheme4, 2, "Theme4"},
    };
    for (const Case& c : cases) {
        FrontScene scene(c.build);
        // The key stays absent for -1, so a missing value and a stored 0 are separate cases that
        // both lead to level 1.
        if (c.levelsUnlocked >= 0) scene.engine.prefs().setInt("LevelsUnlocked", c.levelsUnlocked);
        QuickPlay& page = makeFrontPage(scene);
        scene.frames(1);
        EXPECT_EQ(page.levelText->text, "LEVEL " + std::to_string(c.level));
        page.Play();
        scene.frames(1);
        EXPECT_EQ(scene.engine.prefs().getInt("selectedLevel"), c.level) << "LevelsUnlocked " << c.levelsUnlocked;
        EXPECT_EQ(Loading::LevelToGo, c.levelToGo) << "LevelsUnlocked " << c.levelsUnlocked;
        EXPECT_EQ(scene.loaded, "Loading");
        // The open levels stay what they were: only the level-complete screen raises them.
        EXPECT_EQ(scene.engine.prefs().hasKey("LevelsUnlocked"), c.levelsUnlocked >= 0);
    }
    Loading::LevelToGo.clear();
}

TEST(QuickPlay, PlayChoosesTruckOneOnlyWhenNoneIsChosen) {
    struct Case {
        int selectedCar;  // -1: never written
        int after;
    };
    // A stored 0 counts as a choice and must survive; only the missing key becomes 1.
    for (const Case& c : {Case{-1, 1}, Case{0, 0}, Case{3, 3}}) {
        FrontScene scene;
        if (c.selectedCar >= 0) scene.engine.prefs().setInt("SelectedCar", c.selectedCar);
        // Play runs here before any frame, so the truck choice cannot depend on the page having
        // been drawn first.
        makeFrontPage(scene).Play();
        EXPECT_EQ(scene.engine.prefs().getInt("SelectedCar"), c.after);
        EXPECT_TRUE(scene.engine.prefs().hasKey("SelectedCar"));
    }
    Loading::LevelToGo.clear();
}

TEST(QuickPlay, WithoutAnyThemeScenePlayStaysOnThePage) {
    FrontScene scene({"Splash", "Menu", "Loading"});
    QuickPlay& page = makeFrontPage(scene);
    scene.frames(1);
    page.Play();
    scene.frames(1);
    EXPECT_TRUE(scene.loaded.empty());
    // Without a playable level Play must leave the prefs untouched, including the truck it would
    // otherwise have filled in.
    EXPECT_FALSE(scene.engine.prefs().hasKey("selectedLevel"));
    EXPECT_FALSE(scene.engine.prefs().hasKey("SelectedCar"));
    EXPECT_TRUE(scene.logged("no theme scene in the build"));
}

TEST(QuickPlay, ShowsTheBalanceAndOpensTheMenu) {
    FrontScene scene;
    scene.engine.prefs().setInt("totalcoins", 2350);
    QuickPlay& page = makeFrontPage(scene);
    scene.frames(1);
    EXPECT_EQ(page.coinsText->text, "2350");
    page.OpenMenu();
    scene.frames(1);
    EXPECT_EQ(scene.loaded, "Menu");
}

// A level's home button leaves time frozen; the front page starts it again, as the menu will.
TEST(QuickPlay, TheFrontPageRunsTimeAgainAfterAFrozenLevel) {
    FrontScene scene;
    scene.engine.time().setTimeScale(0.0f);
    makeFrontPage(scene);
    scene.frames(1);
    EXPECT_EQ(scene.engine.time().timeScale(), 1.0f);
}
