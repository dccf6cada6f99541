/*
 * Steps the saved shadow setting through four choices, each click saving the next one and then
 * redrawing the label from the preference. The label is also written at start, so it shows the
 * saved setting before the first click.
 */
#include "frontend/ShadowsButton.h"

#include <array>

#include "frontend/SettingCycle.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/ShadowQuality.h"
#include "platform/ui/Text.h"

using namespace gh;

namespace {

// This is the order of the clicks: High wraps round to Auto, and a saved value outside the list
// also moves to Auto, being first.
constexpr std::array<int, 4> Choices{ShadowQuality::Auto, ShadowQuality::Off, ShadowQuality::Low, ShadowQuality::High};

}  // namespace

void ShadowsButton::reflect(Reflect& r) {
    r.field("label", label);
    r.op("Cycle", &ShadowsButton::Cycle);
}

std::string ShadowsButton::textFor(int setting) {
    switch (setting) {
    case ShadowQuality::Off: return "SHADOWS: OFF";
    case ShadowQuality::Low: return "SHADOWS: LOW";
    case ShadowQuality::High: return "SHADOWS: HIGH";
    default: return "SHADOWS: AUTO";  // what the renderer makes of any other value
    }
}

void ShadowsButton::start() { showLabel(); }

void ShadowsButton::Cycle() {
    engine().prefs().setInt(ShadowQuality::Key, nextSetting(Choices, engine().prefs().getInt(ShadowQuality::Key)));
    showLabel();
}

void ShadowsButton::showLabel() {
    if (label) label->text = textFor(engine().prefs().getInt(ShadowQuality::Key));
}
