#pragma once
// The runner: wanders its route whatever the truck does, never attacks, and after its first
// knock-down gets up 2 s later running.
#include <vector>

#include "platform/core/Ref.h"
#include "zombies/Enemy.h"

namespace gh {
class Animator;
class NavMeshAgent;
}  // namespace gh

class RunnerZombie : public Enemy {
    GH_COMPONENT(RunnerZombie)
public:
    std::vector<gh::Ref<gh::GameObject>> refPoints;
    gh::Ref<gh::NavMeshAgent> agent;
    gh::Ref<gh::Animator> PZombieAnim;
    gh::Ref<gh::GameObject> health;

    void reflect(gh::Reflect& r) override;
    void start() override;
    void update() override;

    void HealthReduce() override;
    void Rebirth();
    void EnemyDead();
};
