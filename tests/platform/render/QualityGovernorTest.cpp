// The quality governor on a fake clock: what the player chose, or on auto the ladder's steps taken
// one a slow round, given back only after a long cheap run, and each at most once.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/render/EffectsQuality.h"
#include "platform/render/QualityGovernor.h"
#include "platform/render/QualityKnobs.h"
#include "platform/render/ShadowQuality.h"
#include "platform/render/TextureQuality.h"

namespace gh {
namespace {

using G = QualityGovernor;
// Knob numbers, as choose, capAuto and level take them.
constexpr int S = QualityKnobs::Shadows, E = QualityKnobs::Effects, T = QualityKnobs::Textures;
// Costs per frame set against the budget: 20% over it, 20% under it and 30% of it. Near must count
// as neither slow nor cheap, since several cases rest on it taking no step and giving none back.
constexpr double Slow = G::BudgetMs * 1.2, Near = G::BudgetMs * 0.8, Cheap = G::BudgetMs * 0.3;
// A round is the frames it takes to time Samples of them.
constexpr int Round = G::TimingEvery * G::Samples;

// So many frames of one cost each.
struct Stretch {
    // Cost of one frame in milliseconds, not of the whole stretch.
    double ms;
    int frames;
};
// Whole rounds of one cost, so that a verdict falls at the end of each and none is left half
// timed.
constexpr Stretch rounds(double ms, int n) { return {ms, n * Round}; }

// Plays frames on a clock that only the frames move.
struct Played {
    // Declared before the governor, whose clock reads it. The clock holds this object's address,
    // so a Played must stay where it was made: a copy's governor would go on reading the first
    // one's time.
    double now = 0.0;
    QualityGovernor governor{QualityKnobs::all(), QualityKnobs::ladder(), [this] { return now; }};

    // The clock moves between startFrame and frameDrawn, so a timed frame measures exactly ms. For
    // frames startFrame does not pick, frameDrawn is left out.
    void frames(double ms, int count) {
        for (int i = 0; i < count; ++i) {
            const bool timed = governor.startFrame();
            now += ms;
            if (timed) governor.frameDrawn();
        }
    }
    // The stretches run one after another on the same governor, so steps taken in an earlier one
    // still count in a later one.
    void play(const std::vector<Stretch>& runs) {
        for (const Stretch& r : runs) frames(r.ms, r.frames);
    }
    std::array<int, 3> levels() const { return {governor.level(S), governor.level(E), governor.level(T)}; }
};

TEST(QualityGovernor, AutoTakesTheLaddersStepsOneASlowRoundAndTheChoicesHold) {
    struct Case {
        const char* name;
        // Zero leaves the knob on auto, and a value outside its levels does the same.
        int shadows, effects, textures;  // saved settings
        std::vector<Stretch> runs;
        std::array<int, 3> expected;  // shadows, effects, textures
    };
    using SQ = ShadowQuality;
    using EQ = EffectsQuality;
    using TQ = TextureQuality;
    // The number of cheap rounds in a row that earns a step back. Cases use one fewer and exactly
    // this many to pin the edge.
    const int Up = G::CheapRoundsToStepUp;
    // The first cases spell out the ladder: effects medium, shadows low, textures off, effects
    // low, shadows off. A chosen knob's steps are passed over without costing a round, so with
    // effects chosen three slow rounds give shadows low, textures off, shadows off. In the case
    // that loses a step twice, the shadows go low, come back and go low again. After that even
    // three long cheap runs return nothing, and the effects' earlier step stays taken too.
    const std::vector<Case> cases = {
        {"auto, nothing timed yet", 0, 0, 0, {}, {SQ::High, EQ::High, TQ::On}},
        {"auto, quick frames", 0, 0, 0, {rounds(Cheap, 3)}, {SQ::High, EQ::High, TQ::On}},
        {"auto, near the budget but within it", 0, 0, 0, {rounds(Near, 10)}, {SQ::High, EQ::High, TQ::On}},
        {"a round not yet whole", 0, 0, 0, {{Slow, Round - G::TimingEvery}}, {SQ::High, EQ::High, TQ::On}},
        {"one slow round: half the dust", 0, 0, 0, {rounds(Slow, 1)}, {SQ::High, EQ::Medium, TQ::On}},
        {"two: low shadows", 0, 0, 0, {rounds(Slow, 2)}, {SQ::Low, EQ::Medium, TQ::On}},
        {"three: flat surfaces", 0, 0, 0, {rounds(Slow, 3)}, {SQ::Low, EQ::Medium, TQ::Off}},
        {"four: a quarter of the dust", 0, 0, 0, {rounds(Slow, 4)}, {SQ::Low, EQ::Low, TQ::Off}},
        {"five: no shadows", 0, 0, 0, {rounds(Slow, 5)}, {SQ::Off, EQ::Low, TQ::Off}},
        {"never below the ladder's end; effects never off", 0, 0, 0, {rounds(Slow, 20)}, {SQ::Off, EQ::Low, TQ::Off}},
        {"shadows chosen: the others take every step", SQ::High, 0, 0, {rounds(Slow, 20)}, {SQ::High, EQ::Low, TQ::Off}},
        {"effects chosen: the others take every step", 0, EQ::High, 0, {rounds(Slow, 3)}, {SQ::Off, EQ::High, TQ::Off}},
        {"textures chosen: the others take every step", 0, 0, TQ::On, {rounds(Slow, 4)}, {SQ::Off, EQ::Low, TQ::On}},
        {"all chosen: nothing is timed away", SQ::Low, EQ::Off, TQ::On, {rounds(Slow, 10)}, {SQ::Low, EQ::Off, TQ::On}},
        {"off stays off on quick frames", SQ::Off, EQ::Off, TQ::Off, {rounds(Cheap, Up + 2)}, {SQ::Off, EQ::Off, TQ::Off}},
        {"a value edited by hand reads as auto", 7, -1, 3, {rounds(Slow, 1)}, {SQ::High, EQ::Medium, TQ::On}},
        {"a cheap run shorter than a minute gives nothing back", 0, 0, 0, {rounds(Slow, 2), rounds(Cheap, Up - 1)},
         {SQ::Low, EQ::Medium, TQ::On}},
        {"a long cheap run gives the last step back", 0, 0, 0, {rounds(Slow, 2), rounds(Cheap, Up)},
         {SQ::High, EQ::Medium, TQ::On}},
        {"near the budget is not cheap", 0, 0, 0, {rounds(Slow, 2), rounds(Near, Up * 2)}, {SQ::Low, EQ::Medium, TQ::On}},
        {"one dear round starts the cheap run again", 0, 0, 0,
         {rounds(Slow, 2), rounds(Cheap, Up - 1), rounds(Near, 1), rounds(Cheap, Up - 1)}, {SQ::Low, EQ::Medium, TQ::On}},
        {"a step given back and lost again stays lost", 0, 0, 0,
         {rounds(Slow, 2), rounds(Cheap, Up), rounds(Slow, 1), rounds(Cheap, Up * 3)}, {SQ::Low, EQ::Medium, TQ::On}},
        {"nothing to give back at the finest", 0, 0, 0, {rounds(Cheap, Up * 2)}, {SQ::High, EQ::High, TQ::On}},
    };
    for (const Case& c : cases) {
        // Each case gets a new governor, since what one has learnt would carry over into the next.
        // The settings are given before the first frame, so no round is timed under other choices.
        Played p;
        p.governor.choose(S, c.shadows);
        p.governor.choose(E, c.effects);
        p.governor.choose(T, c.textures);
        p.play(c.runs);
        EXPECT_EQ(p.levels(), c.expected) << c.name;
    }
}

TEST(QualityGovernor, TwoSlowFramesOfFiveAreASceneLoadingButThreeAreASlowMachine) {
    struct Case {
        std::array<double, G::Samples> timed;
        int effects;
    };
    // The majority of a round's samples decides, not their mean. In the last case the mean is (12
    // + 4 x 0.3) / 5 = 2.64 budgets, far too dear, yet a single hitch must cost no quality.
    const Case cases[] = {
        {{Slow, Cheap, Slow, Cheap, Cheap}, EffectsQuality::High},
        {{Cheap, Slow, Slow, Cheap, Slow}, EffectsQuality::Medium},
        {{Slow * 10, Cheap, Cheap, Cheap, Cheap}, EffectsQuality::High},
    };
    for (const Case& c : cases) {
        Played p;
        // Each cost is held for a full timing interval, so exactly one timed frame falls within
        // it, whichever frame of the interval that is.
        for (double ms : c.timed) p.frames(ms, G::TimingEvery);
        EXPECT_EQ(p.governor.level(E), c.effects) << c.timed[0] << " " << c.timed[1] << " " << c.timed[2];
    }
}

TEST(QualityGovernor, OnlyOneFrameInThirtyIsTimedAndNoneWhenNothingIsOnAuto) {
    Played p;
    int timed = 0;
    // The clock stands still here, so the frames cost nothing and no step is taken. frameDrawn
    // follows every frame, timed or not, and must not upset the spacing of the timed ones.
    for (int i = 0; i < G::TimingEvery * 4; ++i) timed += p.governor.startFrame() ? 1 : 0, p.governor.frameDrawn();
    EXPECT_EQ(timed, 4);
    p.governor.choose(S, ShadowQuality::High);
    p.governor.choose(E, EffectsQuality::Low);
    // One knob left on auto is enough to keep the timing going.
    EXPECT_TRUE(p.governor.learning());  // the textures are still on auto
    p.governor.choose(T, TextureQuality::Off);
    EXPECT_FALSE(p.governor.learning());
    for (int i = 0; i < G::TimingEvery * 4; ++i) EXPECT_FALSE(p.governor.startFrame());
}

TEST(QualityGovernor, ChangingASettingStartsItsAutoAgainFromTheFinestAndKeepsTheOthers) {
    Played p;
    // Five slow rounds walk the whole ladder, so each knob has something learnt that could be
    // lost.
    p.play({rounds(Slow, 5)});
    ASSERT_EQ(p.levels(), (std::array<int, 3>{ShadowQuality::Off, EffectsQuality::Low, TextureQuality::Off}));
    p.governor.choose(S, ShadowQuality::Auto);  // the same setting read again keeps what was learnt
    EXPECT_EQ(p.governor.level(S), ShadowQuality::Off);
    // Choosing a level and then auto again is a real change, unlike the repeated auto above. It
    // forgets the shadows' steps alone: they return to high while effects and textures stay where
    // the rounds put them.
    p.governor.choose(S, ShadowQuality::Low);
    EXPECT_EQ(p.governor.level(S), ShadowQuality::Low);
    p.governor.choose(S, ShadowQuality::Auto);
    EXPECT_EQ(p.levels(), (std::array<int, 3>{ShadowQuality::High, EffectsQuality::Low, TextureQuality::Off}));
    // Back on auto, the shadows take their steps again, the others already at the ladder's end.
    p.play({rounds(Slow, 1)});
    // One round is enough, because the steps before it on the ladder belong to the effects and are
    // already taken. The first step that still lowers anything is shadows to low.
    EXPECT_EQ(p.governor.level(S), ShadowQuality::Low);
}

TEST(QualityGovernor, AutoStartsNoFinerThanItsCapAndStepsOnFromThere) {
    Played p;
    p.governor.capAuto(S, ShadowQuality::Low);
    EXPECT_EQ(p.governor.level(S), ShadowQuality::Low);
    // The cap stands for the shadows' step to low: the rounds go to the dust, the surfaces, the
    // dust again, then shadows off.
    using SQ = ShadowQuality;
    using EQ = EffectsQuality;
    using TQ = TextureQuality;
    const std::array<int, 3> afterEachRound[] = {
        {SQ::Low, EQ::Medium, TQ::On}, {SQ::Low, EQ::Medium, TQ::Off}, {SQ::Low, EQ::Low, TQ::Off}, {SQ::Off, EQ::Low, TQ::Off}};
    // The same governor runs through all four entries, so each expected row holds the steps of the
    // rounds before it as well.
    for (const auto& expected : afterEachRound) {
        p.play({rounds(Slow, 1)});
        EXPECT_EQ(p.levels(), expected);
    }
    p.governor.choose(S, ShadowQuality::High);
    EXPECT_EQ(p.governor.level(S), ShadowQuality::High);  // a cap binds auto only
}

}  // namespace
}  // namespace gh
