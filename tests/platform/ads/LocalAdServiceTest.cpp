/*
 * Drives the local ad service through simulated frames and checks what it loads, shows, logs and
 * pays out. A test builds its own fixture, moves time on with frames or seconds, then reads the
 * result through the service's queries, the count of ads shown and the log. Interstitials and
 * rewarded videos start loading by themselves and are used up by being shown, while a banner
 * exists only once asked for. Headless, an ad closes at the end of its frame, so the test that
 * needs one to stay open picks the Panel presentation and closes it by hand.
 */
#include <gtest/gtest.h>

#include "AdsTestSupport.h"

using namespace gh;
using gh::test::AdsFixture;
using gh::test::RewardCounter;

TEST(LocalAdService, InterstitialAndRewardedLoadOnTheirOwnAfterTheDelay) {
    AdsFixture f;
    EXPECT_FALSE(f.ads->isLoaded(AdKind::Interstitial));
    EXPECT_FALSE(f.ads->isLoaded(AdKind::Rewarded));
    // Pins the delay from both sides: nothing is loaded after 59 frames, and the 60th completes
    // both kinds.
    f.frames(59);
    EXPECT_FALSE(f.ads->isLoaded(AdKind::Interstitial));
    f.frames(1);
    EXPECT_TRUE(f.ads->isLoaded(AdKind::Interstitial));
    EXPECT_TRUE(f.ads->isLoaded(AdKind::Rewarded));
    EXPECT_FALSE(f.ads->hasBanner()) << "a banner is only ever asked for";
}

TEST(LocalAdService, LoadingGoesOnWhileGameTimeIsFrozen) {
    AdsFixture f;
    // A scale of 0 stops scaled game time, so the load can finish only if its wait is counted in
    // unscaled time.
    f.engine.time().setTimeScale(0.0f);
    f.seconds(1.0);
    EXPECT_TRUE(f.ads->isLoaded(AdKind::Interstitial));
}

TEST(LocalAdService, AnAdShownBeforeItLoadedShowsNothingAndIsNotShownLater) {
    AdsFixture f;
    f.ads->presentInterstitial();
    f.ads->presentRewardedVideo();
    EXPECT_TRUE(f.ads->shown().empty());
    EXPECT_TRUE(f.logged("ad interstitial not loaded yet"));
    EXPECT_TRUE(f.logged("ad rewarded not loaded yet"));
    // Two seconds is well past the load, so a request that had been queued would have shown by
    // now.
    f.seconds(2.0);
    EXPECT_TRUE(f.ads->shown().empty()) << "a refused request is not kept for later";
    f.ads->presentInterstitial();
    EXPECT_EQ(f.shownCount(AdKind::Interstitial), 1);
}

TEST(LocalAdService, AnInterstitialIsUsedUpUntilTheNextIsLoaded) {
    AdsFixture f;
    f.seconds(1.0);
    f.ads->presentInterstitial();
    // This frame closes the first ad, so the second call fails because the ad is used up, not
    // because one is still open.
    f.frames(1);
    f.ads->presentInterstitial();
    EXPECT_EQ(f.shownCount(AdKind::Interstitial), 1);
    f.ads->loadInterstitial();
    f.seconds(0.5);
    f.ads->loadInterstitial();  // asking again does not start the wait over
    // The first request is now a full second old. Had the second one restarted the wait, loading
    // would end at 1.5 seconds and the count below would stay at 1.
    f.seconds(0.5);
    f.ads->presentInterstitial();
    EXPECT_EQ(f.shownCount(AdKind::Interstitial), 2);
}

TEST(LocalAdService, RewardedVideoEarnsOnceWhenClosedAndLoadsTheNext) {
    AdsFixture f;
    auto& counter = f.engine.createObject("Listener").addComponent<RewardCounter>();
    f.seconds(1.0);
    f.ads->presentRewardedVideo();
    EXPECT_EQ(f.shownCount(AdKind::Rewarded), 1);
    EXPECT_EQ(counter.rewards, 0) << "earned only when the video is closed";
    EXPECT_FALSE(f.ads->isLoaded(AdKind::Rewarded));
    f.frames(1);  // headless, the ad closes at the end of its frame
    EXPECT_FALSE(f.ads->isShowing());
    EXPECT_EQ(counter.rewards, 1);
    // No ad is open any more, so this extra close must not pay the reward a second time.
    f.ads->closeAd();
    f.frames(1);
    EXPECT_EQ(counter.rewards, 1);
    f.seconds(1.0);
    EXPECT_TRUE(f.ads->isLoaded(AdKind::Rewarded)) << "the next video loads from the moment one is shown";
}

// What a continue button asks before it offers its video: loaded, and nothing covering the game.
TEST(LocalAdService, ARewardedVideoIsReadyOnceLoadedAndWhileNoAdCoversTheGame) {
    AdsFixture f(LocalAdService::Presentation::Panel);
    EXPECT_FALSE(f.ads->rewardedVideoReady()) << "still loading";
    f.seconds(1.0);
    EXPECT_TRUE(f.ads->rewardedVideoReady());
    f.ads->presentInterstitial();
    EXPECT_FALSE(f.ads->rewardedVideoReady()) << "an interstitial covers the game";
    // No time passes here: the video loaded earlier was only covered, not lost, so it is ready
    // again at once.
    f.ads->closeAd();
    EXPECT_TRUE(f.ads->rewardedVideoReady());
    f.ads->presentRewardedVideo();
    f.ads->closeAd();
    EXPECT_FALSE(f.ads->rewardedVideoReady()) << "used up; the next one is loading";
}

TEST(LocalAdService, ClosingAnInterstitialEarnsNothing) {
    AdsFixture f;
    auto& counter = f.engine.createObject("Listener").addComponent<RewardCounter>();
    f.seconds(1.0);
    f.ads->presentInterstitial();
    f.frames(1);
    // The log line proves that the ad really closed, so the zero below is not just an ad still
    // open.
    EXPECT_TRUE(f.logged("ad interstitial closed"));
    EXPECT_EQ(counter.rewards, 0);
}

TEST(LocalAdService, BannerShowsOnceLoadedAndGoesWhenDestroyed) {
    AdsFixture f;
    f.ads->loadBanner();
    // A banner counts as held from the request on, though nothing is shown until it has loaded.
    EXPECT_TRUE(f.ads->hasBanner());
    EXPECT_EQ(f.shownCount(AdKind::Banner), 0);
    f.ads->loadBanner();
    f.seconds(1.0);
    EXPECT_EQ(f.shownCount(AdKind::Banner), 1) << "a second request while one is held adds none";
    f.ads->destroyBanner();
    EXPECT_FALSE(f.ads->hasBanner());
    const size_t lines = f.engine.log().lines().size();
    f.ads->destroyBanner();
    EXPECT_EQ(f.engine.log().lines().size(), lines) << "no banner: nothing happens";
}

TEST(LocalAdService, BannerDestroyedWhileLoadingNeverShows) {
    AdsFixture f;
    f.ads->loadBanner();
    // The banner goes half way through its wait; the second after that runs past the moment it
    // would have appeared.
    f.seconds(0.5);
    f.ads->destroyBanner();
    f.seconds(1.0);
    EXPECT_EQ(f.shownCount(AdKind::Banner), 0);
}

TEST(LocalAdService, ShowingIsLoggedByKind) {
    AdsFixture f;
    f.seconds(1.0);
    f.ads->presentInterstitial();
    // Lets the interstitial close before the rewarded video is asked for.
    f.frames(1);
    f.ads->presentRewardedVideo();
    f.ads->loadBanner();
    f.seconds(1.0);
    for (const char* line : {"ad interstitial shown", "ad rewarded shown", "ad banner shown"})
        EXPECT_TRUE(f.logged(line)) << line;
}
