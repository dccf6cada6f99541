#pragma once
// The fixed per-level rules: kill target, announced power-ups, countdown and target-free mode.
#include "common/LevelRow.h"

class LevelRules {
public:
    // The row of a level, or null for a number outside the game's levels.
    static const LevelRule* find(int level);
    // Writes a row into the fields it names; a number without a row changes nothing.
    static void apply(int level, int& levelTarget, int& LPowerUpCount, bool& isTimerMode, float& time_to_complete,
                      bool& isTragetFreeMode);
};
