#include <gtest/gtest.h>

#include <set>

#include "common/LevelTable.h"
#include "common/PrefKeys.h"

TEST(LevelTable, BuiltLevelsHaveTheirThemeAndDifficulty) {
    struct Case {
        int level, theme, difficulty;
    };
    // The first level, level 5 that stands apart from its group, a middle one and the last.
    const Case cases[] = {{1, 1, 0}, {4, 5, 0}, {5, 4, 4}, {6, 5, 1}, {14, 1, 2}, {25, 8, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(LevelTable::themeOf(c.level), c.theme) << "level " << c.level;
        EXPECT_EQ(LevelTable::difficultyOf(c.level), c.difficulty) << "level " << c.level;
    }
    EXPECT_EQ(LevelTable::LevelCount, 25);
    EXPECT_EQ(LevelTable::ThemeCount, 8);
}

TEST(LevelTable, EveryThemeSceneHoldsALevelAndDifficultyNeverFalls) {
    std::set<int> themes;
    for (int level = 1; level <= LevelTable::LevelCount; ++level) {
        themes.insert(LevelTable::themeOf(level));
        // Level 5 stands apart: difficulty steps back down once, at level 6.
        if (level > 1 && level != 6) {
            EXPECT_GE(LevelTable::difficultyOf(level), LevelTable::difficultyOf(level - 1)) << "level " << level;
        }
    }
    EXPECT_EQ(themes.size(), size_t(LevelTable::ThemeCount));
    EXPECT_EQ(*themes.begin(), 1);
    EXPECT_EQ(*themes.rbegin(), LevelTable::ThemeCount);
}

TEST(LevelTable, NumbersOutsideTheTableHaveNoTheme) {
    for (int level : {-1, 0, 26, 100}) EXPECT_EQ(LevelTable::themeOf(level), 0) << level;
    // Past either end the level at that end answers, as the garage may ask about level 26.
    EXPECT_EQ(LevelTable::difficultyOf(26), 4);
    EXPECT_EQ(LevelTable::difficultyOf(0), 0);
}

TEST(LevelTable, ThemeSceneNames) {
    EXPECT_EQ(LevelTable::themeScene(1), "Theme1");
    EXPECT_EQ(LevelTable::themeScene(8), "Theme8");
}

TEST(PrefKeys, TruckKeysAppendTheNumberWithoutPadding) {
    EXPECT_EQ(PrefKeys::CarStatus(1), "CarStatus1");
    EXPECT_EQ(PrefKeys::CarStatus(12), "CarStatus12");
    EXPECT_EQ(PrefKeys::CarupgareStatus(3), "CarupgareStatus3");
    EXPECT_EQ(PrefKeys::CarupgareStatus(10), "CarupgareStatus10");
}
