/*
 * Checks the easing function by sampling it: fixed times with known results, both ends of each
 * curve, times outside 0 to 1, and the extremes over a full run. The helpers turn the Ease enum
 * into a list and a curve into its lowest and highest value. The tests loop over curves or tables,
 * and SCOPED_TRACE adds the curve's number to a failure, which would otherwise not tell which
 * curve was wrong.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace gh;

namespace {

// Walks the integers from 0 up to Ease::Count, so a curve is covered only while its value lies
// below Count and the enum has no gaps.
std::vector<Ease> allCurves() {
    std::vector<Ease> out;
    for (int i = 0; i < int(Ease::Count); ++i) out.push_back(Ease(i));
    return out;
}

// Highest and lowest value of the curve over its run.
std::pair<float, float> range(Ease e) {
    // Both start far outside what a curve returns, so the first sample replaces them.
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i <= 1000; ++i) {
        const float v = ease(e, float(i) / 1000.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    return {lo, hi};
}

}  // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : allCurves()) {
        SCOPED_TRACE(int(e));
        EXPECT_NEAR(ease(e, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(ease(e, 1.0f), 1.0f, 1e-5f);
    }
}

TEST(Ease, EveryCurveHoldsItsEndsOutsideTheRun) {
    for (Ease e : allCurves()) {
        SCOPED_TRACE(int(e));
        EXPECT_EQ(ease(e, -0.5f), ease(e, 0.0f));
        EXPECT_EQ(ease(e, 3.0f), ease(e, 1.0f));
        // NaN compares false with everything, so a clamp built from plain less-than and
        // greater-than tests would let it through; here it has to read as time 0.
        EXPECT_EQ(ease(e, std::numeric_limits<float>::quiet_NaN()), ease(e, 0.0f));
    }
}

TEST(Ease, InOutCurvesAreHalfwayAtHalfTime) {
    const Ease inOut[] = {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                          Ease::InOutSine, Ease::InOutExpo,  Ease::InOutCirc,  Ease::InOutBack,
                          Ease::InOutElastic, Ease::InOutBounce};
    for (Ease e : inOut) {
        SCOPED_TRACE(int(e));
        EXPECT_NEAR(ease(e, 0.5f), 0.5f, 1e-5f);
    }
}

TEST(Ease, KnownValues) {
    struct Case {
        Ease e;
        float t;
        float want;
    };
    // InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and 0.75 mirrors it to 0.875. The OutBounce
    // rows sit at the moments where two bounces touch 1.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, 0.5f - 0.5f * std::sqrt(0.5f)},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::OutBounce, 2.0f / 2.75f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.e) << " at " << c.t);
        EXPECT_NEAR(ease(c.e, c.t), c.want, 1e-5f);
    }
}

TEST(Ease, OvershootingCurvesLeaveTheRangeOnTheRightSide) {
    struct Case {
        Ease e;
        bool below;  // dips under 0
        bool above;  // rises past 1
    };
    const Case cases[] = {
        {Ease::InBack, true, false},     {Ease::OutBack, false, true},    {Ease::InOutBack, true, true},
        {Ease::InElastic, true, false},  {Ease::OutElastic, false, true}, {Ease::Spring, false, true},
        {Ease::OutBounce, false, false}, {Ease::InOutSine, false, false}, {Ease::Linear, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.e));
        auto [lo, hi] = range(c.e);
        // The margin of 1e-4 keeps rounding at the ends from counting as an overshoot.
        EXPECT_EQ(lo < -1e-4f, c.below);
        EXPECT_EQ(hi > 1.0f + 1e-4f, c.above);
    }
}

TEST(Ease, UnknownCurveReadsAsLinear) {
    // One value above the enum and one below it, so a check of the upper bound alone would not
    // pass.
    EXPECT_FLOAT_EQ(ease(Ease(999), 0.4f), 0.4f);
    EXPECT_FLOAT_EQ(ease(Ease(-3), 0.4f), 0.4f);
}
