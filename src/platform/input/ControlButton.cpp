#include "platform/input/ControlButton.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace gh {

void ControlButton::press() {
    Input* input = engine().findService<Input>();
    if (held_ || !input) return;
    held_ = true;
    heldControl_ = control;  // released as held, even if the field changes meanwhile
    input->onScreen().hold(heldControl_);
}

void ControlButton::release() {
    Input* input = engine().findService<Input>();
    if (!held_ || !input) return;
    held_ = false;
    input->onScreen().let(heldControl_);
}

}  // namespace gh
