// The game's quality knobs and the ladder auto walks: every step lowers a knob that exists to a
// level it has, each knob's steps fall, and nothing the player needs to see a hit is given up.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/render/EffectsQuality.h"
#include "platform/render/QualityKnobs.h"

namespace gh {
namespace {

TEST(QualityKnobs, EveryStepLowersAKnobToALevelItHasAndEachKnobsStepsFall) {
    std::map<int, int> lowest;
    for (const QualityStep& s : QualityKnobs::ladder()) {
        ASSERT_GE(s.knob, 0);
        ASSERT_LT(s.knob, QualityKnobs::Count);
        const QualityKnob& k = QualityKnobs::all()[size_t(s.knob)];
        EXPECT_GE(s.level, 1) << k.key;
        EXPECT_LT(s.level, k.finest()) << k.key << ": a step must lower the finest level";
        const auto [at, first] = lowest.try_emplace(s.knob, s.level);
        if (!first) {
            EXPECT_LT(s.level, at->second) << k.key << ": its steps must fall";
        }
        at->second = s.level;
    }
    EXPECT_GT(lowest.at(QualityKnobs::Effects), EffectsQuality::Off) << "auto never turns a hit's splash off";
}

TEST(QualityKnobs, EachKnobHasItsOwnKeyAndIsFoundByIt) {
    std::set<std::string> keys;
    for (const QualityKnob& k : QualityKnobs::all()) {
        EXPECT_TRUE(keys.insert(k.key).second) << k.key;
        EXPECT_EQ(QualityKnobs::find(k.key), &k);
        EXPECT_STREQ(k.names.front(), "OFF") << k.key << ": level 1 is the plainest";
    }
    EXPECT_EQ(QualityKnobs::find("FrameRateCap"), nullptr);
    EXPECT_EQ(QualityKnobs::all()[QualityKnobs::Shadows].finest(), 3);  // saved "Shadows" values: 1 off, 2 low, 3 high
}

}  // namespace
}  // namespace gh
