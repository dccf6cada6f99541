#pragma once
// A settings button for one quality knob, named by its saved key ("Shadows"): each click moves it
// on through auto and its levels, plainest first, and its label says which is on
// ("SHADOWS: AUTO", "SHADOWS: OFF"...). A key no knob has leaves the button as the scene made it.
#include <vector>

#include "frontend/CyclingButton.h"

namespace gh {
struct QualityKnob;
}

class QualityButton : public CyclingButton {
    GH_COMPONENT(QualityButton)
public:
    std::string knob;

    void awake() override;
    void reflect(gh::Reflect& r) override;

protected:
    const char* key() const override;
    std::span<const int> choices() const override { return choices_; }
    std::string textFor(int setting) const override;

private:
    const gh::QualityKnob* found_ = nullptr;
    std::vector<int> choices_;
};
