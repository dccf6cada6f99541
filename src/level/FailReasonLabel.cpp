/*
 * On each enabling, picks the label's text from GameManager::lastFailure, so that value has to be
 * set before the panel holding the label is shown.
 */
#include "level/FailReasonLabel.h"

#include "level/GameManager.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Text.h"

void FailReasonLabel::reflect(gh::Reflect& r) {
    r.field("timeUpText", timeUpText);
    r.field("destroyedText", destroyedText);
}

void FailReasonLabel::onEnable() {
    gh::Text* label = getComponent<gh::Text>();
    if (!label) return;
    switch (GameManager::lastFailure) {
        case FailReason::TimeUp: label->text = timeUpText; break;
        case FailReason::Destroyed: label->text = destroyedText; break;
        case FailReason::Unknown: break;
    }
}
