/*
 * Checks three pieces of level logic without an engine or a scene: the rules table that overwrites
 * a level's settings, the briefing's value texts and the countdown's clock text. The rules tests
 * start from known built values in Fields, apply a level number and compare all five values, so a
 * setting the row leaves alone is checked as closely as one it writes. The text tests compare
 * exact strings, tabs and padding included.
 */
#include <gtest/gtest.h>

#include "common/LevelRules.h"
#include "level/BriefingTexts.h"
#include "level/CountdownLabel.h"

namespace {

// What the scene holds before the rules run; "as built" cells must keep these.
constexpr int BuiltTarget = 99;
// The built numbers 99, 7 and 90 differ from what the rows tested below write, so a kept value
// can't be mistaken for a written one.
constexpr int BuiltPowerUps = 7;
constexpr float BuiltTime = 90.0f;

// Holds the five values the rules change in place. Both flags start false, so a test that needs to
// see a flag cleared or kept must set it to true first.
struct Fields {
    int target = BuiltTarget;
    int powerUps = BuiltPowerUps;
    bool timer = false;
    float time = BuiltTime;
    bool targetFree = false;
    void apply(int level) { LevelRules::apply(level, target, powerUps, timer, time, targetFree); }
};

}  // namespace

TEST(LevelRules, ALevelWritesWhatItsRowNamesAndKeepsTheBuiltRest) {
    struct Case {
        int level, target, powerUps;
        bool timer;
        float time;
        bool targetFree;
    };
    // The tutorial, a countdown, one that keeps the scene's count, and the two target-free kinds.
    const Case cases[] = {
        {1, 1, 0, false, BuiltTime, false},
        {2, 2, 1, true, 100.0f, false},
        {3, 4, BuiltPowerUps, false, BuiltTime, false},
        {8, 15, BuiltPowerUps, true, 400.0f, true},
        {13, 10, BuiltPowerUps, false, BuiltTime, true},
    };
    // New Fields for each level keep one row's values from leaking into the next. Level 8, for
    // example, starts at 99, 7, false, 90, false and ends at 15, 7, true, 400, true: its power-up
    // count alone is kept.
    for (const Case& c : cases) {
        Fields f;
        f.apply(c.level);
        EXPECT_EQ(f.target, c.target) << "level " << c.level;
        EXPECT_EQ(f.powerUps, c.powerUps) << "level " << c.level;
        EXPECT_EQ(f.timer, c.timer) << "level " << c.level;
        EXPECT_EQ(f.time, c.time) << "level " << c.level;
        EXPECT_EQ(f.targetFree, c.targetFree) << "level " << c.level;
    }
}

TEST(LevelRules, TheRulesNeverClearTargetFreeOrSetACountdownOffTable) {
    Fields f;
    // Level 3 has no countdown and isn't target-free, so starting with both flags true separates a
    // value that is written from one that is left alone.
    f.targetFree = true;
    f.timer = true;
    f.apply(3);
    EXPECT_TRUE(f.targetFree);  // only ever switched on
    EXPECT_FALSE(f.timer);      // written on every row
}

TEST(LevelRules, NumbersOutsideTheGameKeepEveryBuiltValue) {
    for (int level : {0, -3, 26}) {
        Fields f;
        // A row always writes the timer flag, so its staying true proves that no row was applied
        // at all.
        f.timer = true;
        f.targetFree = true;
        f.apply(level);
        EXPECT_EQ(f.target, BuiltTarget);
        EXPECT_EQ(f.powerUps, BuiltPowerUps);
        EXPECT_TRUE(f.timer);
        EXPECT_EQ(f.time, BuiltTime);
        EXPECT_TRUE(f.targetFree);
        EXPECT_EQ(LevelRules::find(level), nullptr);
    }
}

TEST(BriefingTexts, ColonTwoTabsAndTheValue) {
    EXPECT_EQ(BriefingTexts::count(15), ":\t\t15");
    EXPECT_EQ(BriefingTexts::count(0), ":\t\t0");
    // Whole times print without a decimal point and fractions keep theirs. When the flag is false
    // the time passed in has no effect on the text.
    EXPECT_EQ(BriefingTexts::time(true, 100.0f), ":\t\t100");
    EXPECT_EQ(BriefingTexts::time(true, 150.5f), ":\t\t150.5");
    EXPECT_EQ(BriefingTexts::time(false, 100.0f), ":\t\tUNLIMITED");
}

TEST(CountdownLabel, MinutesAndSecondsOfTheRemainingTime) {
    struct Case {
        float revtime;
        const char* text;
        float minutes, seconds;
    };
    // The time's sign is dropped and it is rounded to whole seconds, with halves going to the even
    // number: 65.5 becomes 66 and shows 01:06, while 64.5 becomes 64 and shows 01:04. Rounding can
    // fill a minute, so 59.5 shows 01:00 and not 00:60. For 1e9 the quotient by 60 is 16666666.67,
    // which as a float is the 16666667 expected here.
    const Case cases[] = {
        {100.0f, "01:40", 1, 40}, {300.0f, "05:00", 5, 0},  {320.0f, "05:20", 5, 20}, {350.0f, "05:50", 5, 50},
        {400.0f, "06:40", 6, 40}, {420.0f, "07:00", 7, 0},  {450.0f, "07:30", 7, 30}, {9.6f, "00:10", 0, 10},
        {65.5f, "01:06", 1, 6},   {64.5f, "01:04", 1, 4},   {0.4f, "00:00", 0, 0},   {0.0f, "00:00", 0, 0},
        {-0.3f, "00:00", 0, 0},   {-61.0f, "01:01", 1, 1},  {59.5f, "01:00", 1, 0},
        {5999.0f, "99:59", 99, 59}, {6000.0f, "100:00", 100, 0}, {-3600.4f, "60:00", 60, 0},
        {1e9f, "16666667:40", 16666667, 40}, {6e7f, "1000000:00", 1000000, 0},
    };
    for (const Case& c : cases) {
        const CountdownLabel label = CountdownLabel::of(c.revtime);
        EXPECT_EQ(label.text, c.text) << c.revtime;
        EXPECT_EQ(label.displayMinutes, c.minutes) << c.revtime;
        EXPECT_EQ(label.displaySeconds, c.seconds) << c.revtime;
    }
}
