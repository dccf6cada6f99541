#pragma once
// Turns its object steadily about the vertical world axis through its own position.
#include "platform/core/Component.h"

class RotateCam : public gh::Component {
    GH_COMPONENT(RotateCam)
public:
    static constexpr float DegreesPerSecond = 6.0f;

    void update() override;
};
