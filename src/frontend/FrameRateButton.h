#pragma once
// The settings' frame-rate button: each click moves the saved cap ("FrameRateCap") on through
// the display's own pace, 30, 60, 120 and no limit, and its label says which is on. The window
// reads the key every frame, so the change counts at once.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gh {
class Text;
}

class FrameRateButton : public gh::Component {
    GH_COMPONENT(FrameRateButton)
public:
    static constexpr const char* Key = "FrameRateCap";

    gh::Ref<gh::Text> label;

    void Cycle();
    // The label for a saved value: "AUTO", "30 FPS"..., "NO LIMIT".
    static std::string textFor(int setting);

    void start() override;
    void reflect(gh::Reflect& r) override;

private:
    void showLabel();
};
