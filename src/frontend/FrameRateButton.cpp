/*
 * Supplies the list of caps and the label wording to CyclingButton, which does the stepping and
 * saving; any negative setting reads as no limit.
 */
#include "frontend/FrameRateButton.h"

#include <array>

namespace {

// 0 follows the display, -1 is no limit.
constexpr std::array<int, 5> Choices{0, 30, 60, 120, -1};

}  // namespace

std::span<const int> FrameRateButton::choices() const { return Choices; }

std::string FrameRateButton::textFor(int setting) const {
    if (setting == 0) return "FRAME RATE: AUTO";
    if (setting < 0) return "FRAME RATE: NO LIMIT";
    return "FRAME RATE: " + std::to_string(setting);
}
