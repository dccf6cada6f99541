/*
 * Finds a level's rule by its number in the fixed row table and copies it over the caller's
 * current values.
 */
#include "common/LevelRules.h"

#include "common/LevelRows.h"

const LevelRule* LevelRules::find(int level) {
    if (level < 1 || level > int(LevelRows.size())) return nullptr;
    return &LevelRows[size_t(level - 1)].rule;
}

void LevelRules::apply(int level, int& levelTarget, int& LPowerUpCount, bool& isTimerMode, float& time_to_complete,
                       bool& isTragetFreeMode) {
    const LevelRule* rule = find(level);
    if (!rule) return;
    levelTarget = rule->levelTarget;
    if (rule->LPowerUpCount) LPowerUpCount = *rule->LPowerUpCount;
    isTimerMode = rule->isTimerMode;
    if (rule->time_to_complete) time_to_complete = *rule->time_to_complete;
    // A row without this mode leaves the flag alone, so one that is already set stays set.
    if (rule->isTragetFreeMode) isTragetFreeMode = true;
}
