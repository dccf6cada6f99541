/*
 * Exercises the ad service when it shows ads as panels in the UI. The tests wait a second for the
 * ads to load, present one, and then look for its objects by path. Closing the panel is what earns
 * the reward and ends the showing, so most tests differ in how the panel is closed or what happens
 * while it is up.
 */
#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace gh;
using gh::test::AdsFixture;
using gh::test::RewardCounter;

namespace {

struct PanelFixture : AdsFixture {
    PanelFixture() : AdsFixture(LocalAdService::Presentation::Panel) {}
    // Searches anew on each call and gives null when no panel is up, since the button goes away
    // with its panel.
    Button* closeButton() {
        GameObject* o = engine.find("AdPanel/Close");
        return o ? o->getComponent<Button>() : nullptr;
    }
};

}  // namespace

TEST(AdPanel, StaysUpUntilThePlayerClosesIt) {
    PanelFixture f;
    auto& counter = f.engine.createObject("Listener").addComponent<RewardCounter>();
    f.seconds(1.0);
    f.ads->presentRewardedVideo();
    // Half a second passes and the panel is still there with no reward given: it does not close by
    // itself.
    f.frames(30);
    EXPECT_TRUE(f.ads->isShowing());
    ASSERT_NE(f.closeButton(), nullptr);
    EXPECT_EQ(counter.rewards, 0);
    EXPECT_TRUE(f.engine.ui().click(*f.closeButton()));
    // The reward comes within the click itself, while the panel's objects need the next frame to
    // go.
    EXPECT_EQ(counter.rewards, 1);
    f.frames(1);
    EXPECT_EQ(f.engine.find("AdPanel"), nullptr);
    EXPECT_FALSE(f.ads->isShowing());
}

TEST(AdPanel, ADoubleTapOnCloseEarnsOneReward) {
    PanelFixture f;
    auto& counter = f.engine.createObject("Listener").addComponent<RewardCounter>();
    f.seconds(1.0);
    f.ads->presentRewardedVideo();
    f.frames(1);
    // Kept for both clicks, which works because no frame runs between them and the button still
    // exists.
    Button* close = f.closeButton();
    ASSERT_NE(close, nullptr);
    f.engine.ui().click(*close);
    f.engine.ui().click(*close);  // same frame: the panel is on its way out
    f.frames(1);
    EXPECT_EQ(counter.rewards, 1);
}

TEST(AdPanel, TheCloseButtonIsWhatAPressAtTheTopRightReaches) {
    PanelFixture f;
    f.seconds(1.0);
    f.ads->presentInterstitial();
    f.frames(1);
    const glm::vec2 screen = f.engine.ui().screenSize();
    // 60 in from the right and from the largest y, which is the top edge, as y grows upwards here.
    EXPECT_EQ(f.engine.ui().hitTest({screen.x - 60, screen.y - 60}), f.closeButton());
    EXPECT_EQ(f.engine.ui().hitTest(screen * 0.5f), nullptr) << "the backdrop swallows presses";
}

TEST(AdPanel, OnlyOneFullScreenAdAtATime) {
    PanelFixture f;
    f.seconds(1.0);
    f.ads->presentInterstitial();
    // Refused because the interstitial is still up. The refusal is logged and does not use up the
    // loaded video.
    f.ads->presentRewardedVideo();
    EXPECT_EQ(f.ads->shown().size(), 1u);
    EXPECT_TRUE(f.ads->isLoaded(AdKind::Rewarded)) << "a refused video stays loaded";
    EXPECT_TRUE(f.logged("ad rewarded not shown: another ad is showing"));
}

TEST(AdPanel, SurvivesTheSceneLoadThatFollowsIt) {
    PanelFixture f;
    f.engine.scenes().setBuildList({"A", "B"});
    // Stands in for real scene files: each scene is one object named after it.
    f.engine.scenes().setLoader([](Engine& e, const std::string& name, std::string&) {
        e.createObject("In" + name);
        return true;
    });
    ASSERT_TRUE(f.engine.loadSceneNow("A"));
    f.seconds(1.0);
    f.ads->presentInterstitial();
    // The load is carried out in the following frames, with the panel still open. It must outlive
    // the objects of scene A.
    f.engine.scenes().load("B");
    f.frames(2);
    EXPECT_NE(f.engine.find("InB"), nullptr);
    EXPECT_NE(f.closeButton(), nullptr);
    EXPECT_TRUE(f.ads->isShowing());
}

TEST(AdPanel, APanelRemovedSomeOtherWayCountsAsClosed) {
    PanelFixture f;
    auto& counter = f.engine.createObject("Listener").addComponent<RewardCounter>();
    f.seconds(1.0);
    f.ads->presentRewardedVideo();
    f.frames(1);
    // Goes past the close button altogether; the service still has to notice, and the player still
    // gets the reward.
    f.engine.destroy(*f.engine.find("AdPanel"));
    f.frames(1);
    EXPECT_FALSE(f.ads->isShowing());
    EXPECT_EQ(counter.rewards, 1);
}

TEST(AdPanel, BannerStripAppearsWhenLoadedAndGoesWhenDestroyed) {
    PanelFixture f;
    // Nothing else is called to show the banner: it appears by itself once loaded.
    f.ads->loadBanner();
    EXPECT_EQ(f.engine.find("AdBanner"), nullptr);
    f.seconds(1.0);
    ASSERT_NE(f.engine.find("AdBanner/Strip"), nullptr);
    EXPECT_NE(f.engine.find("AdBanner/Strip")->getComponent<Image>(), nullptr);
    f.ads->destroyBanner();
    f.frames(1);
    EXPECT_EQ(f.engine.find("AdBanner"), nullptr);
}
