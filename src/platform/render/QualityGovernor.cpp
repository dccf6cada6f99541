/*
 * Trades picture quality for frame time. startFrame and frameDrawn bracket a frame and time one in
 * every TimingEvery; judge takes the median of a full round of samples and moves one step along
 * the ladder. level then combines a knob's setting, ceiling and taken steps into the level in
 * force.
 */
#include "platform/render/QualityGovernor.h"

#include <algorithm>
#include <utility>

namespace gh {

QualityGovernor::QualityGovernor(std::span<const QualityKnob> knobs, std::span<const QualityStep> ladder, Clock clock)
    : ladder_(ladder.begin(), ladder.end()), taken_(ladder.size(), false), givenBack_(ladder.size(), false),
      clock_(std::move(clock)) {
    for (const QualityKnob& k : knobs) knobs_.push_back({k.finest(), Auto, k.finest()});
}

// A saved value outside 1..finest means Auto. A real change forgets the knob's ladder steps and
// restarts the round, as earlier samples were timed under other settings.
void QualityGovernor::choose(int knob, int saved) {
    KnobState& k = knobs_[size_t(knob)];
    const int setting = saved >= 1 && saved <= k.finest ? saved : Auto;
    if (setting == k.setting) return;
    k.setting = setting;
    for (size_t i = 0; i < ladder_.size(); ++i)
        if (ladder_[i].knob == knob) taken_[i] = givenBack_[i] = false;
    count_ = 0;
    cheapRounds_ = 0;
}

void QualityGovernor::capAuto(int knob, int level) {
    KnobState& k = knobs_[size_t(knob)];
    k.ceiling = std::clamp(level, 1, k.finest);
}

bool QualityGovernor::startFrame() {
    // Frames are counted only while some knob is on Auto.
    timing_ = learning() && ++frames_ % TimingEvery == 0;
    if (timing_) started_ = clock_();
    return timing_;
}

void QualityGovernor::frameDrawn() {
    if (!std::exchange(timing_, false)) return;
    judge(clock_() - started_);
}

// A fixed setting ignores both the ceiling and the ladder.
int QualityGovernor::level(int knob) const {
    const KnobState& k = knobs_[size_t(knob)];
    if (k.setting != Auto) return k.setting;
    int level = k.ceiling;
    for (size_t i = 0; i < ladder_.size(); ++i)
        if (taken_[i] && ladder_[i].knob == knob) level = std::min(level, ladder_[i].level);
    return level;
}

bool QualityGovernor::learning() const {
    return std::any_of(knobs_.begin(), knobs_.end(), [](const KnobState& k) { return k.setting == Auto; });
}

void QualityGovernor::judge(double ms) {
    samples_[count_++] = ms;
    if (count_ < Samples) return;
    count_ = 0;
    // The median keeps a few stray slow frames from deciding the round.
    std::nth_element(samples_, samples_ + Samples / 2, samples_ + Samples);
    const double middle = samples_[Samples / 2];
    if (middle > BudgetMs * SlowShare) {
        cheapRounds_ = 0;
        stepDown();
        return;
    }
    if (middle >= BudgetMs * CheapShare) {
        cheapRounds_ = 0;
        return;
    }
    if (++cheapRounds_ < CheapRoundsToStepUp) return;
    cheapRounds_ = 0;
    stepUp();
}

void QualityGovernor::stepDown() {
    for (size_t i = 0; i < ladder_.size(); ++i) {
        const QualityStep& s = ladder_[i];
        // A step that would not lower its knob is passed over: with a ceiling of 2, a step to
        // level 2 changes nothing.
        if (taken_[i] || knobs_[size_t(s.knob)].setting != Auto || level(s.knob) <= s.level) continue;
        taken_[i] = true;
        return;
    }
}

void QualityGovernor::stepUp() {
    const int last = lastTaken();
    // Each step is given back once. If it has to be taken again it stays, along with those before
    // it on the ladder, so quality does not flicker between two levels.
    if (last < 0 || givenBack_[size_t(last)]) return;
    taken_[size_t(last)] = false;
    givenBack_[size_t(last)] = true;
}

int QualityGovernor::lastTaken() const {
    for (size_t i = ladder_.size(); i-- > 0;)
        if (taken_[i]) return int(i);
    return -1;
}

}  // namespace gh
