/*
 * Runs the Loading component at 60 frames a second on a bare engine whose loader just records the
 * scene name. Some tests hand chosen values straight to tipFor or FillBar; the others let frames
 * pass and read the bar, labels and picture it writes to. The scene to open comes in through the
 * static LevelHandOff::LevelToGo, which must be set before the bar fills and is reset afterwards
 * because it outlives the engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "FrontScene.h"
#include "TestGame.h"
#include "common/LevelHandOff.h"
#include "frontend/Loading.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// The loading scene as its file builds it: the component on its own object, bar, labels and
// the picture that slides.
class LoadingTest : public ::testing::Test {
protected:
    // Theme1 is in FrontScene's default build list, so a full bar opens it rather than falling
    // back to the menu.
    void SetUp() override { LevelHandOff::LevelToGo = "Theme1"; }
    void TearDown() override { gh::test::resetGameStatics(); }

    // Each test calls this itself instead of SetUp, so that it can freeze time first, or leave the
    // call out and run a component with no references.
    void build() {
        gh::Engine& e = scene.engine;
        e.beginBatch();
        gh::GameObject& screen = e.createObject("LoadingScreen");
        loading = &screen.addComponent<Loading>();
        bar = &e.createObject("Bar", &screen.transform()).addComponent<gh::Image>();
        bar->fillAmount = 0.0f;
        percent = &e.createObject("Percent", &screen.transform()).addComponent<gh::Text>();
        tip = &e.createObject("Tip", &screen.transform()).addComponent<gh::Text>();
        picture = &e.createObject("Picture", &screen.transform());
        // Starting off the origin on both axes lets the slide test check that the move is relative
        // to this place and that y is kept.
        picture->transform().setLocalPosition({-900.0f, 40.0f, 0.0f});
        loading->fillngBar = bar;
        loading->LoadPer = percent;
        loading->randomText = tip;
        loading->LoadingImage = picture;
        e.endBatch();
    }

    FrontScene scene;
    Loading* loading = nullptr;
    gh::Image* bar = nullptr;
    gh::Text* percent = nullptr;
    gh::Text* tip = nullptr;
    gh::GameObject* picture = nullptr;
};

}  // namespace

TEST(LoadingTips, EachDrawGivesItsTipAndTheGunTipWaitsForLevelThree) {
    struct Case {
        int draw;
        int levelsUnlocked;
        const char* tip;
    };
    // Draws 0 and 3 give the cash box tip and draw 1 the planes tip at each count tried. Draw 2
    // depends on progress: with 2 levels unlocked it still gives the cash box tip, with 3 it gives
    // the gun tip.
    const Case cases[] = {
        {0, 1, Loading::CashBoxTip}, {1, 1, Loading::PlanesTip},  {2, 1, Loading::CashBoxTip},
        {3, 1, Loading::CashBoxTip}, {2, 0, Loading::CashBoxTip}, {2, 2, Loading::CashBoxTip},
        {2, 3, Loading::GunTip},     {2, 26, Loading::GunTip},    {0, 3, Loading::CashBoxTip},
        {1, 3, Loading::PlanesTip},  {3, 3, Loading::CashBoxTip},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(Loading::tipFor(c.draw, c.levelsUnlocked), c.tip)
            << "draw " << c.draw << ", LevelsUnlocked " << c.levelsUnlocked;
}

TEST(LoadingTips, ShareOfEachTipOverManyVisits) {
    struct Case {
        int levelsUnlocked;
        double gun, planes, cashBox;
    };
    // Four equally likely draws give a quarter each. From level 3 the cash box tip holds two of
    // them, 0.5; below that it also takes the gun tip's draw, 0.75.
    const Case cases[] = {{1, 0.0, 0.25, 0.75}, {2, 0.0, 0.25, 0.75}, {3, 0.25, 0.25, 0.5}, {12, 0.25, 0.25, 0.5}};
    constexpr int Visits = 800;
    for (const Case& c : cases) {
        std::map<std::string, int> shown;
        // The seeds are fixed, so the counts repeat from run to run. At 800 visits a share's
        // standard deviation is below 0.018, which puts the 0.06 tolerance at more than three of
        // them.
        for (int seed = 1; seed <= Visits; ++seed) {
            FrontScene scene;
            scene.engine.prefs().setInt("LevelsUnlocked", c.levelsUnlocked);
            scene.engine.random().reseed(uint64_t(seed));
            gh::GameObject& screen = scene.engine.createObject("LoadingScreen");
            auto& loading = screen.addComponent<Loading>();
            loading.randomText = scene.engine.createObject("Tip").addComponent<gh::Text>();
            scene.frames(1);
            ++shown[loading.randomText->text];
        }
        // The size must be read before the lines below: indexing the map with a tip that was not
        // drawn inserts it with a count of zero, which would make 3 out of 2.
        EXPECT_EQ(shown.size(), c.gun > 0 ? 3u : 2u) << "LevelsUnlocked " << c.levelsUnlocked;
        EXPECT_NEAR(shown[Loading::GunTip] / double(Visits), c.gun, 0.06) << "LevelsUnlocked " << c.levelsUnlocked;
        EXPECT_NEAR(shown[Loading::PlanesTip] / double(Visits), c.planes, 0.06) << "LevelsUnlocked " << c.levelsUnlocked;
        EXPECT_NEAR(shown[Loading::CashBoxTip] / double(Visits), c.cashBox, 0.06)
            << "LevelsUnlocked " << c.levelsUnlocked;
    }
}

TEST_F(LoadingTest, PercentageIsTruncatedNeverRoundedUp) {
    build();
    struct Case {
        float value;
        const char* label;
    };
    // The float 0.29f lies slightly below 0.29, so a hundred times it is just under 29 and
    // truncates to 28. That product rounded to float would be exactly 29, so this case also needs
    // the multiplication done in higher precision. The nextafter values are the closest floats
    // below one half and one.
    const Case cases[] = {{0.0f, "0%"},
                          {std::nextafter(0.5f, 0.0f), "49%"},
                          {0.5f, "50%"},
                          {0.29f, "28%"},
                          {std::nextafter(1.0f, 0.0f), "99%"}};
    for (const Case& c : cases) {
        loading->FillBar(c.value);
        EXPECT_EQ(percent->text, c.label) << c.value;
        EXPECT_FLOAT_EQ(bar->fillAmount, c.value);
    }
    // A load is carried out during a frame, so one has to run before an empty name proves that
    // none was asked for.
    scene.frames(1);
    EXPECT_TRUE(scene.loaded.empty()) << "a bar short of full opened " << scene.loaded;
}

TEST_F(LoadingTest, FillsInTwoSecondsThenOpensTheLevel) {
    scene.engine.time().setTimeScale(0.0f);  // left frozen by a paused level
    build();
    // Kept, so the labels can still be read after the load the full bar asks for.
    scene.engine.find("LoadingScreen")->keepAcrossScenes = true;
    // The first frame began frozen, so the bar runs from the next one.
    scene.frames(1);
    EXPECT_EQ(scene.engine.time().timeScale(), 1.0f);
    EXPECT_EQ(percent->text, "0%");
    scene.frames(60);
    EXPECT_EQ(percent->text, "50%");
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.5f);
    // That makes 119 of the 120 frames, 99.17 percent, cut to 99. The next frame both fills the
    // bar and makes the load.
    scene.frames(59);
    EXPECT_EQ(percent->text, "99%");
    EXPECT_TRUE(scene.loaded.empty());
    scene.frames(1);
    EXPECT_EQ(percent->text, "100%");
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
    EXPECT_EQ(scene.loaded, "Theme1");
}

TEST_F(LoadingTest, PictureSlidesRightByTwoScreensAndMoreInFourSeconds) {
    build();
    const glm::vec3 from = picture->transform().position();
    scene.frames(60);  // a quarter of the slide
    // One second of four covers a quarter of the distance because the slide keeps an even speed;
    // easing it would break this check.
    const float travel = Loading::SlideExtra + 2.0f * gh::HeadlessDevice::DefaultWidth;
    EXPECT_NEAR(picture->transform().position().x, from.x + travel / 4.0f, 0.01f);
    EXPECT_FLOAT_EQ(picture->transform().position().y, from.y);
}

TEST(LoadingTarget, NothingToOpenGoesBackToTheMenu) {
    struct Case {
        const char* levelToGo;
        const char* opened;
    };
    // Theme9 is missing from the build list, so it is treated like an empty name. LevelFail is
    // listed and opens, which shows that the target need not be a theme.
    const Case cases[] = {{"", "Menu"}, {"Theme9", "Menu"}, {"Menu", "Menu"}, {"LevelFail", "LevelFail"}};
    for (const Case& c : cases) {
        FrontScene scene;
        LevelHandOff::LevelToGo = c.levelToGo;
        // Filling the bar by hand skips the two seconds, and works with none of the component's
        // references set.
        scene.engine.createObject("LoadingScreen").addComponent<Loading>().FillBar(1.0f);
        scene.frames(1);
        EXPECT_EQ(scene.loaded, c.opened) << "LevelToGo \"" << c.levelToGo << "\"";
    }
    // These are plain tests without the fixture's TearDown, so the last case's LevelFail has to be
    // cleared here.
    gh::test::resetGameStatics();
}

// With bar, labels and picture all null, the 120 frames still carry the fill to its end, so the
// load does not depend on anything being there to draw.
TEST_F(LoadingTest, MissingReferencesStopQuietly) {
    gh::GameObject& screen = scene.engine.createObject("LoadingScreen");
    screen.addComponent<Loading>();
    scene.frames(120);
    EXPECT_EQ(scene.loaded, "Theme1");
}
