/*
 * Finds a live, usable button by the call bound to its click, then clicks it through the Ui
 * service.
 */
#include "autopilot/ScreenButtons.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Ui.h"

namespace gh {

Button* ScreenButtons::find(Engine& engine, std::string_view call) {
    for (Button* b : engine.liveComponentsOf<Button>()) {
        if (!b->usable()) continue;
        for (const Binding& binding : b->onClick)
            if (binding.call == call) return b;
    }
    return nullptr;
}

bool ScreenButtons::press(Engine& engine, std::initializer_list<std::string_view> calls) {
    Ui* ui = engine.findService<Ui>();
    if (!ui) return false;
    // Order is priority: the first call with a button ends the search, even if its click returns
    // false.
    for (std::string_view call : calls)
        if (Button* b = find(engine, call)) return ui->click(*b);
    return false;
}

}  // namespace gh
