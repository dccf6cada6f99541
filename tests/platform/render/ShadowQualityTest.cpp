// The shadow setting: what the player chose, or on auto the finest level that times within budget.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/ShadowQuality.h"

namespace gh {
namespace {

// Feeds made-up frame times to a ShadowQuality and checks the level it settles on, with no picture
// drawn and no clock read. Each row of the table goes through choose(), then timed() once a frame,
// then level(). Together the rows pin auto's rule: frames count in rounds of five, and a round
// with at least three slow ones costs one level, from High to Low to Off. The two times are set
// from the budget, so they stay slow and quick if it changes.
constexpr double Slow = ShadowQuality::BudgetMs * 1.2, Quick = ShadowQuality::BudgetMs * 0.5;

TEST(ShadowQuality, TheSavedSettingChoosesTheLevelAndAutoStepsDownOnlyOnSlowFrames) {
    struct Case {
        const char* name;
        // A plain int, so that 7 and -1 can go in as well as the named settings.
        int saved;
        std::vector<double> frames;  // timed frames, in order
        ShadowQuality::Level expected;
    };
    const std::vector<Case> cases = {
        {"auto, nothing timed yet", ShadowQuality::Auto, {}, ShadowQuality::High},
        {"auto, quick frames", ShadowQuality::Auto, {Quick, Quick, Quick, Quick, Quick}, ShadowQuality::High},
        {"auto, one slow round", ShadowQuality::Auto, {Slow, Slow, Slow, Slow, Slow}, ShadowQuality::Low},
        {"auto, two slow rounds", ShadowQuality::Auto, std::vector<double>(10, Slow), ShadowQuality::Off},
        {"auto, never below off", ShadowQuality::Auto, std::vector<double>(20, Slow), ShadowQuality::Off},
        {"auto, a round not yet whole", ShadowQuality::Auto, {Slow, Slow, Slow, Slow}, ShadowQuality::High},
        {"auto, two slow frames of five are a scene loading", ShadowQuality::Auto, {Slow, Quick, Slow, Quick, Quick},
         ShadowQuality::High},
        {"auto, three slow of five", ShadowQuality::Auto, {Quick, Slow, Slow, Quick, Slow}, ShadowQuality::Low},
        {"off stays off", ShadowQuality::Off, std::vector<double>(10, Quick), ShadowQuality::Off},
        {"low is not timed away", ShadowQuality::Low, std::vector<double>(10, Slow), ShadowQuality::Low},
        {"high is kept however slow", ShadowQuality::High, std::vector<double>(10, Slow), ShadowQuality::High},
        {"a value edited by hand reads as auto", 7, {Slow, Slow, Slow, Slow, Slow}, ShadowQuality::Low},
        {"a negative value reads as auto", -1, {}, ShadowQuality::High},
    };
    for (const Case& c : cases) {
        ShadowQuality q;
        q.choose(c.saved);
        for (double ms : c.frames) q.timed(ms);
        EXPECT_EQ(q.level(), c.expected) << c.name;
    }
}

TEST(ShadowQuality, ChangingTheSettingStartsAutoAgainFromHigh) {
    ShadowQuality q;
    // No choose() before this: a new ShadowQuality is already on auto. Ten slow frames are two
    // rounds, High to Low after five and Low to Off after ten.
    for (int i = 0; i < 10; ++i) q.timed(Slow);
    ASSERT_EQ(q.level(), ShadowQuality::Off);
    q.choose(ShadowQuality::Auto);  // the same setting read again keeps what was learnt
    EXPECT_EQ(q.level(), ShadowQuality::Off);
    // Only a real change forgets the timings, hence the detour through Low.
    q.choose(ShadowQuality::Low);
    EXPECT_FALSE(q.learning());
    q.choose(ShadowQuality::Auto);
    EXPECT_TRUE(q.learning());
    EXPECT_EQ(q.level(), ShadowQuality::High);
}

}  // namespace
}  // namespace gh
