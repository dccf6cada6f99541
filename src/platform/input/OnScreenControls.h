#pragma once
// The feeder of the on-screen driving buttons: each held button holds one control.
#include <array>
#include <cstddef>

#include "platform/input/ControlFeeder.h"

namespace gh {

class OnScreenControls : public ControlFeeder {
public:
    // Counted, so two buttons for the same control do not release each other.
    void hold(DrivingControl control);
    void let(DrivingControl control);
    bool held(DrivingControl control) const { return counts_[index(control)] > 0; }
    void clear() { counts_.fill(0); }
    DrivingControls poll() override;

private:
    static size_t index(DrivingControl c) { return size_t(c); }
    std::array<int, DrivingControlCount> counts_{};
};

}  // namespace gh
