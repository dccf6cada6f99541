/*
 * Looks its knob up once in awake() and builds the list of choices from it, leaving the stepping,
 * saving and label updates to CyclingButton.
 */
#include "frontend/QualityButton.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/QualityGovernor.h"
#include "platform/render/QualityKnobs.h"

using namespace gh;

void QualityButton::reflect(Reflect& r) {
    CyclingButton::reflect(r);
    r.field("knob", knob);
}

void QualityButton::awake() {
    found_ = QualityKnobs::find(knob.c_str());
    if (!found_) {
        engine().log().error("QualityButton on " + gameObject().name + ": no quality knob is saved as \"" + knob + "\"");
        return;
    }
    choices_ = {QualityGovernor::Auto};
    // A finest level of 3 gives Auto, 1, 2, 3.
    for (int level = 1; level <= found_->finest(); ++level) choices_.push_back(level);
}

const char* QualityButton::key() const { return found_ ? found_->key : ""; }

// Uses found_ unchecked: without a knob choices_ stays empty, and CyclingButton then returns
// before asking for a text.
std::string QualityButton::textFor(int setting) const {
    // What the renderer makes of any value outside the levels.
    const bool level = setting >= 1 && setting <= found_->finest();
    return std::string(found_->title) + ": " + (level ? found_->names[size_t(setting - 1)] : "AUTO");
}
