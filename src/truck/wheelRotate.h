#pragma once
// Turns its object steadily about its own right direction.
#include "platform/core/Component.h"

class wheelRotate : public gh::Component {
    GH_COMPONENT(wheelRotate)
public:
    static constexpr float DegreesPerSecond = 200.0f;

    void update() override;
};
