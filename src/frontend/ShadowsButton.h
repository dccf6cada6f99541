#pragma once
// The settings' shadows button: each click moves the saved choice ("Shadows") on through auto,
// off, low and high, and its label says which is on. The window reads the key every frame.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gh {
class Text;
}

class ShadowsButton : public gh::Component {
    GH_COMPONENT(ShadowsButton)
public:
    gh::Ref<gh::Text> label;

    void Cycle();
    // The label for a saved value: "SHADOWS: AUTO", "SHADOWS: OFF", "SHADOWS: LOW", "SHADOWS: HIGH".
    static std::string textFor(int setting);

    void start() override;
    void reflect(gh::Reflect& r) override;

private:
    void showLabel();
};
