#include "platform/render/ShadowQuality.h"

#include <algorithm>

namespace gh {

void ShadowQuality::choose(int saved) {
    const int setting = saved >= Off && saved <= High ? saved : Auto;
    if (setting == setting_) return;
    setting_ = setting;
    learnt_ = High;
    count_ = 0;
}

void ShadowQuality::timed(double ms) {
    if (setting_ != Auto) return;
    samples_[count_++] = ms;
    if (count_ < Samples) return;
    count_ = 0;
    std::nth_element(samples_, samples_ + Samples / 2, samples_ + Samples);
    // A tenth of the budget is kept spare for the frames that do more (a crash, a crowd).
    if (samples_[Samples / 2] > BudgetMs * 0.9 && learnt_ > Off) learnt_ = Level(learnt_ - 1);
}

}  // namespace gh
