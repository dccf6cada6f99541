#pragma once
// Which shadows the scene gets: the player's choice, saved as "Shadows" (0 auto, 1 off, 2 low,
// 3 high), and on auto the finest this machine draws within a frame's budget, learnt from timed
// frames. Low lays each thing's outline on the ground along the sun's rays; high looks each pixel
// up in the sun's depth picture, so shadows fall on everything and their edges are soft.
namespace gh {

class ShadowQuality {
public:
    static constexpr const char* Key = "Shadows";
    static constexpr int Auto = 0;
    enum Level : int { Off = 1, Low = 2, High = 3 };
    static constexpr double BudgetMs = 1000.0 / 60.0;
    // Timed frames judged together: one slow frame (a scene loading) is not a slow machine.
    static constexpr int Samples = 5;

    // The saved setting; a value outside the list reads as auto. A change starts auto over from high.
    void choose(int saved);
    // On auto, a frame timed from its start to its last pixel drawn took this long.
    void timed(double ms);
    Level level() const { return setting_ == Auto ? learnt_ : Level(setting_); }
    bool learning() const { return setting_ == Auto; }

private:
    int setting_ = Auto;
    Level learnt_ = High;
    double samples_[Samples] = {};
    int count_ = 0;
};

}  // namespace gh
