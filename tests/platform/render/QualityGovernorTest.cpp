// The quality governor on a fake clock: what the player chose, or on auto the ladder's steps taken
// one a slow round, given back only after a long cheap run, and each at most once.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/render/EffectsQuality.h"
#include "platform/render/QualityGovernor.h"
#include "platform/render/QualityKnobs.h"
#include "platform/render/ShadowQuality.h"

namespace gh {
namespace {

using G = QualityGovernor;
constexpr int S = QualityKnobs::Shadows, E = QualityKnobs::Effects;
constexpr double Slow = G::BudgetMs * 1.2, Near = G::BudgetMs * 0.8, Cheap = G::BudgetMs * 0.3;
// A round is the frames it takes to time Samples of them.
constexpr int Round = G::TimingEvery * G::Samples;

// So many frames of one cost each.
struct Stretch {
    double ms;
    int frames;
};
constexpr Stretch rounds(double ms, int n) { return {ms, n * Round}; }

// Plays frames on a clock that only the frames move.
struct Played {
    double now = 0.0;
    QualityGovernor governor{QualityKnobs::all(), QualityKnobs::ladder(), [this] { return now; }};

    void frames(double ms, int count) {
        for (int i = 0; i < count; ++i) {
            const bool timed = governor.startFrame();
            now += ms;
            if (timed) governor.frameDrawn();
        }
    }
    void play(const std::vector<Stretch>& runs) {
        for (const Stretch& r : runs) frames(r.ms, r.frames);
    }
    std::array<int, 2> levels() const { return {governor.level(S), governor.level(E)}; }
};

TEST(QualityGovernor, AutoTakesTheLaddersStepsOneASlowRoundAndTheChoicesHold) {
    struct Case {
        const char* name;
        int shadows, effects;  // saved settings
        std::vector<Stretch> runs;
        std::array<int, 2> expected;  // shadows, effects
    };
    using SQ = ShadowQuality;
    using EQ = EffectsQuality;
    const int Up = G::CheapRoundsToStepUp;
    const std::vector<Case> cases = {
        {"auto, nothing timed yet", 0, 0, {}, {SQ::High, EQ::High}},
        {"auto, quick frames", 0, 0, {rounds(Cheap, 3)}, {SQ::High, EQ::High}},
        {"auto, near the budget but within it", 0, 0, {rounds(Near, 10)}, {SQ::High, EQ::High}},
        {"a round not yet whole", 0, 0, {{Slow, Round - G::TimingEvery}}, {SQ::High, EQ::High}},
        {"one slow round: half the dust", 0, 0, {rounds(Slow, 1)}, {SQ::High, EQ::Medium}},
        {"two: low shadows", 0, 0, {rounds(Slow, 2)}, {SQ::Low, EQ::Medium}},
        {"three: a quarter of the dust", 0, 0, {rounds(Slow, 3)}, {SQ::Low, EQ::Low}},
        {"four: no shadows", 0, 0, {rounds(Slow, 4)}, {SQ::Off, EQ::Low}},
        {"never below the ladder's end; effects never off", 0, 0, {rounds(Slow, 20)}, {SQ::Off, EQ::Low}},
        {"shadows chosen: the effects take every step", SQ::High, 0, {rounds(Slow, 20)}, {SQ::High, EQ::Low}},
        {"effects chosen: the shadows take every step", 0, EQ::High, {rounds(Slow, 2)}, {SQ::Off, EQ::High}},
        {"both chosen: nothing is timed away", SQ::Low, EQ::Off, {rounds(Slow, 10)}, {SQ::Low, EQ::Off}},
        {"off stays off on quick frames", SQ::Off, EQ::Off, {rounds(Cheap, Up + 2)}, {SQ::Off, EQ::Off}},
        {"a value edited by hand reads as auto", 7, -1, {rounds(Slow, 1)}, {SQ::High, EQ::Medium}},
        {"a cheap run shorter than a minute gives nothing back", 0, 0, {rounds(Slow, 2), rounds(Cheap, Up - 1)},
         {SQ::Low, EQ::Medium}},
        {"a long cheap run gives the last step back", 0, 0, {rounds(Slow, 2), rounds(Cheap, Up)}, {SQ::High, EQ::Medium}},
        {"near the budget is not cheap", 0, 0, {rounds(Slow, 2), rounds(Near, Up * 2)}, {SQ::Low, EQ::Medium}},
        {"one dear round starts the cheap run again", 0, 0, {rounds(Slow, 2), rounds(Cheap, Up - 1), rounds(Near, 1), rounds(Cheap, Up - 1)},
         {SQ::Low, EQ::Medium}},
        {"a step given back and lost again stays lost", 0, 0, {rounds(Slow, 2), rounds(Cheap, Up), rounds(Slow, 1), rounds(Cheap, Up * 3)},
         {SQ::Low, EQ::Medium}},
        {"nothing to give back at the finest", 0, 0, {rounds(Cheap, Up * 2)}, {SQ::High, EQ::High}},
    };
    for (const Case& c : cases) {
        Played p;
        p.governor.choose(S, c.shadows);
        p.governor.choose(E, c.effects);
        p.play(c.runs);
        EXPECT_EQ(p.levels(), c.expected) << c.name;
    }
}

TEST(QualityGovernor, TwoSlowFramesOfFiveAreASceneLoadingButThreeAreASlowMachine) {
    struct Case {
        std::array<double, G::Samples> timed;
        int effects;
    };
    const Case cases[] = {
        {{Slow, Cheap, Slow, Cheap, Cheap}, EffectsQuality::High},
        {{Cheap, Slow, Slow, Cheap, Slow}, EffectsQuality::Medium},
        {{Slow * 10, Cheap, Cheap, Cheap, Cheap}, EffectsQuality::High},
    };
    for (const Case& c : cases) {
        Played p;
        for (double ms : c.timed) p.frames(ms, G::TimingEvery);
        EXPECT_EQ(p.governor.level(E), c.effects) << c.timed[0] << " " << c.timed[1] << " " << c.timed[2];
    }
}

TEST(QualityGovernor, OnlyOneFrameInThirtyIsTimedAndNoneWhenNothingIsOnAuto) {
    Played p;
    int timed = 0;
    for (int i = 0; i < G::TimingEvery * 4; ++i) timed += p.governor.startFrame() ? 1 : 0, p.governor.frameDrawn();
    EXPECT_EQ(timed, 4);
    p.governor.choose(S, ShadowQuality::High);
    p.governor.choose(E, EffectsQuality::Low);
    EXPECT_FALSE(p.governor.learning());
    for (int i = 0; i < G::TimingEvery * 4; ++i) EXPECT_FALSE(p.governor.startFrame());
}

TEST(QualityGovernor, ChangingASettingStartsItsAutoAgainFromTheFinestAndKeepsTheOthers) {
    Played p;
    p.play({rounds(Slow, 4)});
    ASSERT_EQ(p.levels(), (std::array<int, 2>{ShadowQuality::Off, EffectsQuality::Low}));
    p.governor.choose(S, ShadowQuality::Auto);  // the same setting read again keeps what was learnt
    EXPECT_EQ(p.governor.level(S), ShadowQuality::Off);
    p.governor.choose(S, ShadowQuality::Low);
    EXPECT_EQ(p.governor.level(S), ShadowQuality::Low);
    p.governor.choose(S, ShadowQuality::Auto);
    EXPECT_EQ(p.levels(), (std::array<int, 2>{ShadowQuality::High, EffectsQuality::Low}));
    // Back on auto, the shadows take their steps again, the effects already at the ladder's end.
    p.play({rounds(Slow, 1)});
    EXPECT_EQ(p.governor.level(S), ShadowQuality::Low);
}

TEST(QualityGovernor, AutoStartsNoFinerThanItsCapAndStepsOnFromThere) {
    Played p;
    p.governor.capAuto(S, ShadowQuality::Low);
    EXPECT_EQ(p.governor.level(S), ShadowQuality::Low);
    // The cap stands for the shadows' step to low: the rounds go to the dust, then shadows off.
    p.play({rounds(Slow, 1)});
    EXPECT_EQ(p.levels(), (std::array<int, 2>{ShadowQuality::Low, EffectsQuality::Medium}));
    p.play({rounds(Slow, 1)});
    EXPECT_EQ(p.levels(), (std::array<int, 2>{ShadowQuality::Low, EffectsQuality::Low}));
    p.play({rounds(Slow, 1)});
    EXPECT_EQ(p.levels(), (std::array<int, 2>{ShadowQuality::Off, EffectsQuality::Low}));
    p.governor.choose(S, ShadowQuality::High);
    EXPECT_EQ(p.governor.level(S), ShadowQuality::High);  // a cap binds auto only
}

}  // namespace
}  // namespace gh
