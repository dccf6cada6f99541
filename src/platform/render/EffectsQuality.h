#pragma once
// How many dust puffs and splash drops the effects throw, saved as "Effects" (0 auto, 1 off, 2 low,
// 3 medium, 4 high). Off throws no dust and one drop a splash, so a hit still shows.
namespace gh {

struct EffectsQuality {
    static constexpr const char* Key = "Effects";
    enum Level : int { Off = 1, Low = 2, Medium = 3, High = 4 };

    // The share of the full amount a level throws.
    static constexpr float amount(int level) {
        return level == Off ? 0.0f : level == Low ? 0.25f : level == Medium ? 0.5f : 1.0f;
    }
};

}  // namespace gh
