#include "platform/input/OnScreenControls.h"

namespace gh {

void OnScreenControls::hold(DrivingControl control) { ++counts_[index(control)]; }

void OnScreenControls::let(DrivingControl control) {
    int& n = counts_[index(control)];
    if (n > 0) --n;
}

DrivingControls OnScreenControls::poll() {
    DrivingControls c;
    c.throttle = held(DrivingControl::Throttle) ? 1.0f : 0.0f;
    c.brake = held(DrivingControl::Brake) ? 1.0f : 0.0f;
    // Both steering buttons held cancel out, as two fingers pulling apart would.
    c.steer = (held(DrivingControl::SteerRight) ? 1.0f : 0.0f) - (held(DrivingControl::SteerLeft) ? 1.0f : 0.0f);
    c.handbrake = held(DrivingControl::Handbrake);
    c.nitro = held(DrivingControl::Nitro);
    return c;
}

}  // namespace gh
