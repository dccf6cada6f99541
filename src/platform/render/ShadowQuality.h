#pragma once
// Which shadows the scene gets, saved as "Shadows" (0 auto, 1 off, 2 low, 3 high). Low lays each
// thing's outline on the ground along the sun's rays; high looks each pixel up in the sun's depth
// picture, so shadows fall on everything and their edges are soft.
namespace gh {

struct ShadowQuality {
    static constexpr const char* Key = "Shadows";
    static constexpr int Auto = 0;
    enum Level : int { Off = 1, Low = 2, High = 3 };
};

}  // namespace gh
