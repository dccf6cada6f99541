/*
 * Steps a saved integer preference through a list and redraws the label from the value just saved;
 * the subclass supplies the key, the list and the wording.
 */
#include "frontend/CyclingButton.h"

#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"

using namespace gh;

void CyclingButton::reflect(Reflect& r) {
    r.field("label", label);
    r.op("Cycle", &CyclingButton::Cycle);
}

int CyclingButton::nextSetting(std::span<const int> choices, int now) {
    size_t i = 0;
    while (i < choices.size() && choices[i] != now) ++i;
    // With 0, 30, 60, a now of 60 wraps to 0 and an unlisted 45 gives 0 too. The list must not be
    // empty, which Cycle() checks first.
    return i < choices.size() ? choices[(i + 1) % choices.size()] : choices[0];
}

void CyclingButton::start() { showLabel(); }

void CyclingButton::Cycle() {
    if (choices().empty()) return;  // a button set up wrong, said so when it woke
    engine().prefs().setInt(key(), nextSetting(choices(), engine().prefs().getInt(key())));
    showLabel();
}

void CyclingButton::showLabel() {
    if (label && !choices().empty()) label->text = textFor(engine().prefs().getInt(key()));
}
