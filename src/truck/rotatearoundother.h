#pragma once
// Spins its object round a vertical axis through another object, turning it as it goes.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class rotatearoundother : public gh::Component {
    GH_COMPONENT(rotatearoundother)
public:
    static constexpr float DegreesPerSecond = 40.0f;

    gh::Ref<gh::GameObject> Otherobj;

    void reflect(gh::Reflect& r) override;
    void update() override;
};
