#pragma once
// The level's effect templates that the truck's collision rules make copies of.
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"

class Allparticles : public gh::Component {
    GH_COMPONENT(Allparticles)
public:
    static Allparticles* instance;

    gh::PrefabRef HealthPowerUpParticle;
    gh::PrefabRef TimePowerUpParticle;
    gh::PrefabRef hitfireParticle;
    // Seconds a flame left at a contact point burns before it goes, so flames never pile up.
    float hitfireLifetime = 3.0f;

    void reflect(gh::Reflect& r) override;
    void start() override;
    void onDestroy() override;
};
