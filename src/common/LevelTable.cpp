/*
 * Answers level lookups from the row table, turning numbers from 1 into indexes from 0 after a
 * check or a clamp.
 */
#include "common/LevelTable.h"

#include <algorithm>

int LevelTable::themeOf(int level) { return isLevel(level) ? LevelRows[size_t(level - 1)].theme : 0; }

int LevelTable::difficultyOf(int level) { return LevelRows[size_t(std::clamp(level, 1, LevelCount) - 1)].difficulty; }

std::string LevelTable::themeScene(int theme) { return "Theme" + std::to_string(theme); }
