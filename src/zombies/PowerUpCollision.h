#pragma once
// Names the carrier a collider object belongs to; the truck reaches carriers through colliderScript.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class PowerUpZombie;

class PowerUpCollision : public gh::Component {
    GH_COMPONENT(PowerUpCollision)
public:
    gh::Ref<gh::GameObject> parent;
    gh::Ref<PowerUpZombie> Pz;

    void reflect(gh::Reflect& r) override;
    void start() override;
};
