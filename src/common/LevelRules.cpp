#include "common/LevelRules.h"

#include <array>

namespace {

constexpr std::nullopt_t Kept = std::nullopt;

const std::array<LevelRule, 25> Rules{{
    {1, 0, false, Kept, false},      {2, 1, true, 100.0f, false},     {4, Kept, false, Kept, false},
    {4, 1, false, Kept, false},      {5, 1, true, 450.0f, false},     {7, 1, false, Kept, false},
    {6, 2, false, Kept, false},      {15, Kept, true, 400.0f, true},  {7, 3, false, Kept, false},
    {6, 2, true, 350.0f, false},     {9, Kept, false, Kept, false},   {9, Kept, false, Kept, false},
    {10, Kept, false, Kept, true},   {10, Kept, false, Kept, false},  {8, Kept, true, 420.0f, false},
    {11, Kept, true, 320.0f, false}, {8, Kept, false, Kept, false},   {11, Kept, true, 300.0f, true},
    {11, Kept, true, 320.0f, false}, {13, Kept, true, 320.0f, true},  {9, Kept, false, Kept, false},
    {9, Kept, false, Kept, false},   {10, Kept, false, Kept, true},   {10, Kept, false, Kept, false},
    {18, Kept, true, 420.0f, true},
}};

}  // namespace

const LevelRule* LevelRules::find(int level) {
    if (level < 1 || level > int(Rules.size())) return nullptr;
    return &Rules[size_t(level - 1)];
}

void LevelRules::apply(int level, int& levelTarget, int& LPowerUpCount, bool& isTimerMode, float& time_to_complete,
                       bool& isTragetFreeMode) {
    const LevelRule* rule = find(level);
    if (!rule) return;
    levelTarget = rule->levelTarget;
    if (rule->LPowerUpCount) LPowerUpCount = *rule->LPowerUpCount;
    isTimerMode = rule->isTimerMode;
    if (rule->time_to_complete) time_to_complete = *rule->time_to_complete;
    if (rule->isTragetFreeMode) isTragetFreeMode = true;
}
