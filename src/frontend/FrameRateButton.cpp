#include "frontend/FrameRateButton.h"

#include <array>

#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"

using namespace gh;

namespace {

// 0 follows the display, -1 is no limit.
constexpr std::array<int, 5> Choices{0, 30, 60, 120, -1};

}  // namespace

void FrameRateButton::reflect(Reflect& r) {
    r.field("label", label);
    r.op("Cycle", &FrameRateButton::Cycle);
}

std::string FrameRateButton::textFor(int setting) {
    if (setting == 0) return "FRAME RATE: AUTO";
    if (setting < 0) return "FRAME RATE: NO LIMIT";
    return "FRAME RATE: " + std::to_string(setting);
}

void FrameRateButton::start() { showLabel(); }

void FrameRateButton::Cycle() {
    const int now = engine().prefs().getInt(Key);
    size_t i = 0;
    while (i < Choices.size() && Choices[i] != now) ++i;
    // A value the list does not hold (edited by hand) starts the round again.
    const int next = i < Choices.size() ? Choices[(i + 1) % Choices.size()] : Choices[0];
    engine().prefs().setInt(Key, next);
    showLabel();
}

void FrameRateButton::showLabel() {
    if (label) label->text = textFor(engine().prefs().getInt(Key));
}
