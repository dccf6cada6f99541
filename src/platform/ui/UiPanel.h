#pragma once
// Marks a UI object as a panel that keys and pads can work: while it is the top-most active
// panel, the keyboard focus moves among the usable buttons inside it and starts on its default
// button (the one Enter, Space or a pad's A press when the player has not moved the focus).
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

namespace gh {

class UiPanel : public Component {
    GH_COMPONENT(UiPanel)
public:
    Ref<GameObject> defaultButton;

    void reflect(Reflect& r) override { r.field("defaultButton", defaultButton); }
};

}  // namespace gh
