#pragma once
// An on-screen driving button: holds one control while pressed. A UI button binds its press
// and release to "ControlButton.press" and "ControlButton.release".
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/input/DrivingControls.h"

namespace gh {

class ControlButton : public Component {
    GH_COMPONENT(ControlButton)
public:
    DrivingControl control = DrivingControl::Throttle;

    void press();
    void release();
    bool isHeld() const { return held_; }

    // A button hidden while held lets go, so the truck does not keep accelerating.
    void onDisable() override { release(); }

    void reflect(Reflect& r) override {
        r.field("control", control);
        r.op("press", &ControlButton::press);
        r.op("release", &ControlButton::release);
    }

private:
    bool held_ = false;
    DrivingControl heldControl_ = DrivingControl::Throttle;
};

}  // namespace gh
