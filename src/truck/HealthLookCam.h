#pragma once
// Keeps a world-space health bar turned towards the vehicle package's main camera.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class HealthLookCam : public gh::Component {
    GH_COMPONENT(HealthLookCam)
public:
    gh::Ref<gh::GameObject> cam;

    void reflect(gh::Reflect& r) override;
    void start() override;
    void update() override;
};
