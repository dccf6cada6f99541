#pragma once
// Turns its object steadily about its own up direction.
#include "platform/core/Component.h"

class RotateAround : public gh::Component {
    GH_COMPONENT(RotateAround)
public:
    static constexpr float DegreesPerSecond = 100.0f;

    void update() override;
};
