/*
 * Exercises the ad facade against a recording ad service: counting launches, staying single across
 * scenes, spacing out ad requests, handling rewards and opening store pages. Most tests add a
 * facade with addFacade(), call it as a button would and compare the recorder's frame numbers and
 * counters; those about scene changes load small scenes built in code. Frames run at 60 to the
 * second, so a wait of 2 s shows up as 120 frames. The last test also covers the privacy
 * component's links and its quit.
 */
#include <gtest/gtest.h>

#include "../../platform/prefs/TempFolder.h"
#include "ServiceScene.h"
#include "common/PrefKeys.h"
#include "platform/ads/AdRewardListener.h"
#include "platform/prefs/SqlitePrefs.h"
#include "services/AdManager.h"
#include "services/privacySystem.h"

namespace {

constexpr const char* StorePage = "https://grimhaul.example/store/app";
constexpr const char* MakerPage = "https://grimhaul.example/store/maker";

// The fields are filled in once the component exists, in place of the values scene data would
// supply. The engine owns the object, so the returned reference must not outlive it.
AdManager& addFacade(gh::Engine& e, int rewardType = 0) {
    auto& ads = e.createObject("AdFacade").addComponent<AdManager>();
    ads.PackageName = "org.grimhaul.placeholder";
    ads.rewardType = rewardType;
    ads.storeAppAddress = StorePage;
    ads.moreGamesAddress = MakerPage;
    return ads;
}

// One start of the game on the saved progress in `folder`.
int launch(const gh::TempFolder& folder) {
    ServiceScene s;
    // The file-backed prefs go in before the scene loads, so that the facade counts the launch in
    // the file. The whole ServiceScene is destroyed on return, and the next call has to read the
    // count back from disk.
    s.engine.install(gh::ServiceSlot::Prefs, gh::SqlitePrefs::open(folder / "progress.db", s.engine.log()));
    s.addScene("Splash", [](gh::Engine& e) { addFacade(e); });
    s.load("Splash");
    s.frames(2);
    return s.engine.prefs().getInt(PrefKeys::sessioncount);
}

}  // namespace

TEST(AdManager, FirstLaunchWritesBothKeysAndEveryLaunchCountsOne) {
    gh::TempFolder folder;
    EXPECT_EQ(launch(folder), 1);
    {
        // Opens the same file without loading a facade, so looking at it doesn't count as a launch
        // and the next one is still number 2.
        ServiceScene s;
        s.engine.install(gh::ServiceSlot::Prefs, gh::SqlitePrefs::open(folder / "progress.db", s.engine.log()));
        // getInt alone couldn't tell a stored 0 from a missing key that falls back to 0.
        EXPECT_TRUE(s.engine.prefs().hasKey(PrefKeys::Rateclick));
        EXPECT_EQ(s.engine.prefs().getInt(PrefKeys::Rateclick), 0);
    }
    for (int n = 2; n <= 10; ++n) EXPECT_EQ(launch(folder), n);
}

TEST(AdManager, ACopyInALaterSceneRemovesItselfAndCountsNothing) {
    ServiceScene s;
    s.addScene("Splash", [](gh::Engine& e) { addFacade(e); });
    // The copy carries rewardType 1 so the two can be told apart: a 0 read later shows that the
    // first facade stayed and took nothing over from the copy.
    s.addScene("LevelComplete", [](gh::Engine& e) { addFacade(e, 1); });
    s.load("Splash");
    AdManager* first = AdManager::Instance(s.engine);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->fromadmanager);
    EXPECT_FALSE(first->fromlcpage);
    s.load("LevelComplete");
    // Gives the copy a frame in which to be removed before the facades are counted.
    s.frames(1);
    EXPECT_EQ(AdManager::Instance(s.engine), first);
    EXPECT_EQ(first->rewardType, 0);
    int facades = 0;
    for (const auto& o : s.engine.objects())
        if (o->alive() && o->getComponent<AdManager>()) ++facades;
    EXPECT_EQ(facades, 1);
    // The copy must not add to the count either, or it would grow with each result screen instead
    // of each launch.
    EXPECT_EQ(s.engine.prefs().getInt(PrefKeys::sessioncount), 1);
}

// Two exits 1 s apart: both show the ad, one new one is asked for, 2 s after the first exit,
// even though a scene load came in between.
TEST(AdManager, InterstitialsShownWithinTheWaitAskForASingleNewOne) {
    ServiceScene s;
    s.addScene("Splash", [](gh::Engine& e) { addFacade(e); });
    s.addScene("Menu", [](gh::Engine& e) { e.createObject("Page"); });
    s.load("Splash");
    AdManager& ads = *AdManager::Instance(s.engine);
    s.frames(10);
    const int64_t first = s.engine.time().frameCount();
    ads.ShowInterstitial();
    s.engine.scenes().load("Menu");
    s.frames(60);
    ads.ShowInterstitial();
    s.frames(300);
    // With the first exit at frame F, the second comes at F + 60. It neither adds a request of its
    // own nor pushes the pending one back, so by F + 360 there is a single load, at F + 120.
    EXPECT_EQ(s.ads->interstitials, (std::vector<int64_t>{first, first + 60}));
    ASSERT_EQ(s.ads->loads.size(), 1u);
    EXPECT_EQ(s.ads->loads[0], first + 120);
    int shown = 0;
    // The comparison yields a bool, which adds 1 for a matching line and 0 for the rest.
    for (const gh::LogLine& line : s.engine.log().lines())
        shown += line.level == gh::LogLevel::Info && line.text == "Show Ad";
    EXPECT_EQ(shown, 2);
}

TEST(AdManager, InterstitialsFartherApartThanTheWaitEachAskForTheirOwn) {
    ServiceScene s;
    AdManager& ads = addFacade(s.engine);
    ads.ShowInterstitial();
    // No frame has run since the ad was shown, so this is still the frame of the first exit.
    const int64_t first = s.engine.time().frameCount();
    s.frames(150);
    ads.ShowInterstitial();
    s.frames(150);
    // The first request goes out at 120, before the second ad at 150, so nothing is pending by
    // then and the second ad starts a wait of its own: 150 + 120 = 270.
    EXPECT_EQ(s.ads->loads, (std::vector<int64_t>{first + 120, first + 270}));
}

TEST(AdManager, AnEarnedRewardTurnsOnlyKindOneIntoZeroBeforeTheScenesListenersRun) {
    struct Case {
        int before, after;
    };
    // A kind of 1 is used up and becomes 0; the values 2, 0 and -1 must come through unchanged.
    for (const Case c : {Case{1, 0}, Case{2, 2}, Case{0, 0}, Case{-1, -1}}) {
        ServiceScene s;
        std::vector<int> seenByListener;
        gh::GameObject& page = s.engine.createObject("Page");
        auto& probe = page.addComponent<gh::AdRewardListener>();
        // The listener is connected before the facade exists, so plain connection order would let
        // it run first and see 1 in the first case. Seeing 0 shows that the facade handles the
        // reward ahead of it.
        s.ads->rewardEarned.connect(probe, [&] { seenByListener.push_back(AdManager::Instance(s.engine)->rewardType); });
        AdManager& ads = addFacade(s.engine, c.before);
        s.ads->rewardEarned.raise();
        EXPECT_EQ(ads.rewardType, c.after) << "rewardType " << c.before;
        // Comparing the whole vector also checks that one raise reaches the listener exactly once.
        EXPECT_EQ(seenByListener, std::vector<int>{c.after}) << "rewardType " << c.before;
    }
}

TEST(AdManager, RewardedVideosAndBannersGoToTheServiceAndHidingNoBannerDoesNothing) {
    ServiceScene s;
    AdManager& ads = addFacade(s.engine);
    // No banner has been shown yet, so nothing may reach the service.
    ads.HideBanner();
    EXPECT_EQ(s.ads->bannerDestroys, 0);
    ads.ShowBanner();
    EXPECT_EQ(s.ads->bannerLoads, 1);
    ads.HideBanner();
    // The second hide finds no banner left, so the destroy count stays at 1.
    ads.HideBanner();
    EXPECT_EQ(s.ads->bannerDestroys, 1);
    ads.ShowRewarded();
    ads.ShowRewarded();
    EXPECT_EQ(s.ads->rewardedShown, 2);
}

TEST(AdManager, RateUsOpensTheAppsStorePageAndRemembersTheClickEvenWhenNothingOpens) {
    struct Case {
        const char* store;
        const char* package;
        const char* address;
        bool opened;
    };
    // The id is joined with "?" when the address has no query yet and with "&" when it has one.
    // Characters with a meaning in a query are percent-encoded: "a&b=c d#e" becomes
    // "a%26b%3Dc%20d%23e". The last row is an address the device declines to open, though the
    // request is still recorded.
    const Case cases[] = {
        {StorePage, "org.grimhaul.placeholder", "https://grimhaul.example/store/app?id=org.grimhaul.placeholder",
         true},
        // The name is only ever the value of the query key, whatever the scene data hold.
        {StorePage, "a&b=c d#e", "https://grimhaul.example/store/app?id=a%26b%3Dc%20d%23e", true},
        {"https://store.example/app?lang=en", "x", "https://store.example/app?lang=en&id=x", true},
        {"file:///etc/passwd", "x", "file:///etc/passwd?id=x", false},
    };
    for (const Case& c : cases) {
        ServiceScene s;
        AdManager& ads = addFacade(s.engine);
        ads.storeAppAddress = c.store;
        ads.PackageName = c.package;
        ads.RateUS();
        ASSERT_EQ(s.device().urlRequests().size(), 1u);
        EXPECT_EQ(s.device().urlRequests()[0].address, c.address);
        EXPECT_EQ(s.device().urlRequests()[0].opened, c.opened) << c.address;
        // Expected in all four cases, including the one that didn't open: the key records the
        // click, not its outcome.
        EXPECT_EQ(s.engine.prefs().getInt(PrefKeys::Rateclick), 1) << c.address;
    }
}

TEST(StoreAndWebLinks, EachButtonOpensItsPageAndQuitEndsTheGame) {
    ServiceScene s;
    AdManager& ads = addFacade(s.engine);
    auto& privacy = s.engine.createObject("Settings").addComponent<privacySystem>();
    privacy.privacyPolicyAddress = "https://grimhaul.example/privacy";
    privacy.termsOfUseAddress = "https://grimhaul.example/terms";
    ads.ShowMoregames();
    privacy.PrivacyPolicy();
    privacy.TermsOfUse();
    std::vector<std::string> opened;
    // Declined requests are left out, so the list below proves that the three pages really opened,
    // in the order they were asked for.
    for (const auto& r : s.device().urlRequests())
        if (r.opened) opened.push_back(r.address);
    EXPECT_EQ(opened, (std::vector<std::string>{MakerPage, "https://grimhaul.example/privacy",
                                                "https://grimhaul.example/terms"}));
    // Checked beforehand, so that the request seen afterwards can only come from quit() and not
    // from opening a page.
    EXPECT_FALSE(s.engine.quitRequested());
    privacy.quit();
    EXPECT_TRUE(s.engine.quitRequested());
}
