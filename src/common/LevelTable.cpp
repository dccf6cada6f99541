#include "common/LevelTable.h"

#include <array>

namespace {

constexpr std::array<int, LevelTable::LevelCount> Themes{1, 4, 6, 5, 4, 5, 2, 3, 6, 6, 4, 5, 2,
                                                          1, 5, 8, 6, 4, 8, 7, 3, 7, 1, 7, 8};

}  // namespace

int LevelTable::themeOf(int level) { return isLevel(level) ? Themes[size_t(level - 1)] : 0; }

int LevelTable::difficultyOf(int level) {
    if (level <= 4) return 0;
    if (level == 5) return 4;
    if (level <= 10) return 1;
    if (level <= 15) return 2;
    if (level <= 20) return 3;
    return 4;
}

std::string LevelTable::themeScene(int theme) { return "Theme" + std::to_string(theme); }
