/*
 * Runs script lines through a ScriptRunner to fix the result of "expect ad": 0 when it passes, 1
 * when no such ad was shown, and 2 when the line is malformed. A pass uses up the ad it found.
 */
#include <gtest/gtest.h>

#include "AdsTestSupport.h"
#include "app/AreaCommands.h"
#include "app/ScriptRunner.h"

using namespace gh;

namespace {

struct CommandFixture : test::AdsFixture {
    // The runner steps the fixture's own engine, so "wait 1" also moves the loading of ads on by a
    // second.
    ScriptRunner runner{engine, 1.0 / 60.0, [this] { engine.frame(test::Frame); }};
    CommandFixture() {
        addCoreCommands(runner);
        addAdsCommands(runner);
    }
    int run(const std::string& text) { return runner.runText(text, "test"); }
};

}  // namespace

TEST(ExpectAd, PassesOnceForEachAdShown) {
    CommandFixture f;
    f.ads->presentInterstitial();
    EXPECT_EQ(f.run("expect ad interstitial"), 1) << "not loaded: not shown";
    EXPECT_EQ(f.run("wait 1"), 0);
    f.ads->presentInterstitial();
    EXPECT_EQ(f.run("expect ad rewarded"), 1);
    EXPECT_EQ(f.run("expect ad interstitial"), 0);
    EXPECT_EQ(f.run("expect ad interstitial"), 1) << "the same ad does not pass twice";
}

TEST(ExpectAd, EachKindHasItsOwnCount) {
    CommandFixture f;
    f.seconds(1.0);
    f.ads->presentRewardedVideo();
    f.ads->loadBanner();
    EXPECT_EQ(f.run("expect ad banner"), 1) << "still loading";
    // The rewarded video was shown before the wait and is still there to be matched, as the banner
    // does not touch its count.
    EXPECT_EQ(f.run("wait 1\nexpect ad banner\nexpect ad rewarded"), 0);
}

TEST(ExpectAd, BadLinesAreScriptErrors) {
    CommandFixture f;
    // No kind, an unknown kind, and one word too many.
    for (const char* line : {"expect ad", "expect ad video", "expect ad banner interstitial"})
        EXPECT_EQ(f.run(line), 2) << line;
}
