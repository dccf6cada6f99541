#pragma once
// One level of the game's table: its theme scene, its difficulty and the rules it sets up. The
// rows themselves are data (assets/levels.json), built into the game as a fixed table.
#include <optional>

struct LevelRule {
    int levelTarget;
    std::optional<int> LPowerUpCount;        // empty: the scene's value stays
    bool isTimerMode;
    std::optional<float> time_to_complete;   // empty: the scene's value stays
    bool isTragetFreeMode;                   // sic: scenes; only ever switches the mode on
};

struct LevelRow {
    int theme;       // the theme scene, 1 and up
    int difficulty;  // 0 to 4
    LevelRule rule;
};
