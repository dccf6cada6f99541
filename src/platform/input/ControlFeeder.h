#pragma once
// A source of driving controls (keyboard, gamepad, on-screen buttons, script) that Input merges.
#include "platform/input/DrivingControls.h"

namespace gh {

class ControlFeeder {
public:
    virtual ~ControlFeeder() = default;
    // What this source holds now; called once per frame at the input step.
    virtual DrivingControls poll() = 0;
};

}  // namespace gh
