#pragma once
// The theme scene and the difficulty of every level, and the scene name of a theme.
#include <string>

#include "common/LevelRows.h"

class LevelTable {
public:
    static constexpr int LevelCount = int(LevelRows.size());
    static constexpr int ThemeCount = LevelThemeCount;

    static bool isLevel(int level) { return level >= 1 && level <= LevelCount; }
    // The theme scene number (1 to 8), or 0 for a number that is not a level.
    static int themeOf(int level);
    // Difficulty 0 to 4; a number past either end has the difficulty of the level at that end.
    static int difficultyOf(int level);
    // "Theme" followed by the theme number.
    static std::string themeScene(int theme);
};
