/*
 * Each poll spends one frame of the current hold; once none are left, polls return default
 * controls.
 */
#include "platform/input/ScriptedControls.h"

namespace gh {

void ScriptedControls::hold(const DrivingControls& controls, int frames) {
    held_ = controls;
    framesLeft_ = frames > 0 ? frames : 0;
}

DrivingControls ScriptedControls::poll() {
    if (framesLeft_ <= 0) return {};
    --framesLeft_;
    return held_;
}

}  // namespace gh
