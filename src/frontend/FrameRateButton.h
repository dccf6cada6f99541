#pragma once
// The settings' frame-rate button: each click moves the saved cap ("FrameRateCap") on through
// the display's own pace, 30, 60, 120 and no limit.
#include "frontend/CyclingButton.h"

class FrameRateButton : public CyclingButton {
    GH_COMPONENT(FrameRateButton)
public:
    static constexpr const char* Key = "FrameRateCap";

protected:
    const char* key() const override { return Key; }
    std::span<const int> choices() const override;
    // "FRAME RATE: AUTO", "FRAME RATE: 30"..., "FRAME RATE: NO LIMIT".
    std::string textFor(int setting) const override;
};
