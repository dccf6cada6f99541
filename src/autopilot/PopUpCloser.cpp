/*
 * Clicks the first usable button whose click runs one of two closing calls, going through the Ui
 * service, so several open pop-ups take one call each.
 */
#include "autopilot/PopUpCloser.h"

#include "platform/core/Engine.h"
#include "platform/ui/Ui.h"

namespace gh {

bool PopUpCloser::closes(const Button& b) {
    for (const Binding& binding : b.onClick)
        if (binding.call == "GameManager.CloseTargetPanel" || binding.call == "GameManager.closePopUp") return true;
    return false;
}

bool PopUpCloser::closeOne(Engine& engine) {
    Ui* ui = engine.findService<Ui>();
    if (!ui) return false;
    for (Component* c : engine.liveComponents()) {
        auto* b = dynamic_cast<Button*>(c);
        if (b && b->usable() && closes(*b)) return ui->click(*b);
    }
    return false;
}

}  // namespace gh
