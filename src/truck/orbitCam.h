#pragma once
// The level's opening orbit round the selected truck, and the level-complete orbit in front of it.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"

class orbitCam : public gh::Component {
    GH_COMPONENT(orbitCam)
public:
    static constexpr float OpeningSeconds = 5.0f;
    static constexpr float TurnSeconds = 20.0f;
    static constexpr float TurnDelay = 0.8f;
    static constexpr float TurnYaw = 180.0f;
    static constexpr float FrontDistance = 3.5f;

    void reflect(gh::Reflect& r) override;
    void start() override;

    void LCAnim();
    void disablethis();

private:
    void turnRound();

    gh::Ref<gh::GameObject> player;
    gh::TweenHandle turn_;
};
