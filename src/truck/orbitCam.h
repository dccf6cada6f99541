#pragma once
// The level's opening orbit round the selected truck, and the level-complete orbit in front of it.
// Its view (the camera on a child) never loses the truck: it keeps looking at the truck, which may
// drive off during the opening, and whatever static stands between them brings it in front of it.
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "platform/vehicle/SightLine.h"

class orbitCam : public gh::Component {
    GH_COMPONENT(orbitCam)
public:
    static constexpr float OpeningSeconds = 5.0f;
    static constexpr float TurnSeconds = 20.0f;
    static constexpr float TurnDelay = 0.8f;
    static constexpr float TurnYaw = 180.0f;
    static constexpr float FrontDistance = 3.5f;

    void reflect(gh::Reflect& r) override;
    void awake() override;
    void start() override;
    void lateUpdate() override;

    void LCAnim();
    void disablethis();

private:
    void turnRound();

    gh::Ref<gh::GameObject> player;
    gh::TweenHandle turn_;
    gh::Ref<gh::GameObject> view_;
    glm::vec3 viewRest_{0.0f};  // where the view sits on the orbit, in the orbit's own axes
    gh::SightLine sight_;
};
