#pragma once
// The feeder of scripted play: holds given controls for a number of frames.
#include "platform/input/ControlFeeder.h"

namespace gh {

class ScriptedControls : public ControlFeeder {
public:
    // Replaces whatever was held; the controls are seen in the next `frames` input steps.
    void hold(const DrivingControls& controls, int frames);
    void release() { framesLeft_ = 0; }
    int framesLeft() const { return framesLeft_; }
    DrivingControls poll() override;

private:
    DrivingControls held_;
    int framesLeft_ = 0;
};

}  // namespace gh
