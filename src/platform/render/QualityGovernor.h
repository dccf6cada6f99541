#pragma once
// Chooses each quality knob's level: the player's saved choice, or on auto the finest this machine
// draws within a frame's budget. It times one frame in thirty, and when the middle of five timed
// frames is over budget it takes the next step of the ladder whose knob is on auto. Only a minute
// of clearly cheap frames gives the last step back, and each step comes back once at most, so a
// scene that is slow at one level and quick at the next cannot make it swing.
#include <functional>
#include <span>
#include <vector>

#include "platform/render/QualityKnob.h"

namespace gh {

class QualityGovernor {
public:
    static constexpr int Auto = 0;
    static constexpr double BudgetMs = 1000.0 / 60.0;
    // Waiting for the GPU every frame would cost the overlap of its work with the next frame's.
    static constexpr int TimingEvery = 30;
    // Timed frames judged together: one slow frame (a scene loading) is not a slow machine.
    static constexpr int Samples = 5;
    // A tenth of the budget is kept spare for the frames that do more (a crash, a crowd).
    static constexpr double SlowShare = 0.9;
    // A step back up must have room for its own cost: half the budget, for a minute of rounds.
    static constexpr double CheapShare = 0.5;
    static constexpr int CheapRoundsToStepUp = 24;

    using Clock = std::function<double()>;  // milliseconds, from any start

    // The ladder lists the steps in the order auto takes them, each knob's levels falling.
    QualityGovernor(std::span<const QualityKnob> knobs, std::span<const QualityStep> ladder, Clock clock);

    // The saved setting of a knob; a value outside its levels reads as auto. A change starts that
    // knob's auto again from its finest level.
    void choose(int knob, int saved);
    // The finest level auto may use for a knob (one this machine should not start at).
    void capAuto(int knob, int level);

    // Before a frame: whether this one is timed; then frameDrawn() once its last pixel is drawn.
    bool startFrame();
    void frameDrawn();

    int level(int knob) const;
    bool learning() const;

private:
    struct KnobState {
        int finest;
        int setting = Auto;
        int ceiling;
    };
    void judge(double ms);
    void stepDown();
    void stepUp();
    int lastTaken() const;

    std::vector<KnobState> knobs_;
    std::vector<QualityStep> ladder_;
    std::vector<bool> taken_, givenBack_;
    Clock clock_;
    double started_ = 0.0;
    bool timing_ = false;
    long long frames_ = 0;
    double samples_[Samples] = {};
    int count_ = 0;
    int cheapRounds_ = 0;
};

}  // namespace gh
