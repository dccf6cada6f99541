#pragma once
// A zombie carrying a power-up: it wanders its route until the truck runs into it, then falls
// and is gone 5 s later. It has no health, never counts as a kill and pays nothing.
#include <vector>

#include "platform/core/Ref.h"
#include "zombies/Enemy.h"

namespace gh {
class Animator;
class NavMeshAgent;
}  // namespace gh

class PowerUpZombie : public Enemy {
    GH_COMPONENT(PowerUpZombie)
public:
    std::vector<gh::Ref<gh::GameObject>> refPoints;
    gh::Ref<gh::NavMeshAgent> agent;
    gh::Ref<gh::Animator> PZombieAnim;
    bool isfollowpath = false;
    bool powerUpCollectd = false;  // sic: scenes

    void reflect(gh::Reflect& r) override;
    void start() override;
    void update() override;

    void collectPower() override;
};
