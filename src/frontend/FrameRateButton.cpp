#include "frontend/FrameRateButton.h"

#include <array>

#include "frontend/SettingCycle.h"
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
    engine().prefs().setInt(Key, nextSetting(Choices, engine().prefs().getInt(Key)));
    showLabel();
}

void FrameRateButton::showLabel() {
    if (label) label->text = textFor(engine().prefs().getInt(Key));
}
