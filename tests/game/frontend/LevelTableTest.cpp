#include <gtest/gtest.h>

#include "common/LevelTable.h"
#include "common/PrefKeys.h"

namespace {

struct LevelRow {
    int level, theme, difficulty;
};

// The published table, row by row; the code derives difficulty by rule, so this checks the rule.
const LevelRow Rows[] = {
    {1, 1, 0},  {2, 4, 0},  {3, 6, 0},  {4, 5, 0},  {5, 4, 4},  {6, 5, 1},  {7, 2, 1},  {8, 3, 1},  {9, 6, 1},
    {10, 6, 1}, {11, 4, 2}, {12, 5, 2}, {13, 2, 2}, {14, 1, 2}, {15, 5, 2}, {16, 8, 3}, {17, 6, 3}, {18, 4, 3},
    {19, 8, 3}, {20, 7, 3}, {21, 3, 4}, {22, 7, 4}, {23, 1, 4}, {24, 7, 4}, {25, 8, 4},
};

}  // namespace

TEST(LevelTable, EveryLevelHasItsThemeAndDifficulty) {
    for (const LevelRow& row : Rows) {
        EXPECT_EQ(LevelTable::themeOf(row.level), row.theme) << "level " << row.level;
        EXPECT_EQ(LevelTable::difficultyOf(row.level), row.difficulty) << "level " << row.level;
    }
}

TEST(LevelTable, NumbersOutsideTheTableHaveNoTheme) {
    for (int level : {-1, 0, 26, 100}) EXPECT_EQ(LevelTable::themeOf(level), 0) << level;
    // The rule still answers past the last level, as the garage may ask about level 26.
    EXPECT_EQ(LevelTable::difficultyOf(26), 4);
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
