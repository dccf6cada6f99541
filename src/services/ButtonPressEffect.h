#pragma once
// Gives a button a press-down scale and a click: bound to the button's press and release.
#include "platform/core/Component.h"

class ButtonPressEffect : public gh::Component {
    GH_COMPONENT(ButtonPressEffect)
public:
    static constexpr float PressedScale = 0.95f;

    bool playclip = true;

    void reflect(gh::Reflect& r) override;
    void ButtonPressed(gh::GameObject* btn);
    void ButtonReleased(gh::GameObject* btn);
};
