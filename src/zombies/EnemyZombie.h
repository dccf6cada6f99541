#pragma once
// The dangerous zombie (blaster, deform, fire): chases the nearer of the first two target points,
// attacks a truck standing against it ten times a second (a deform zombie dents it as well), can
// be hurt only with the diffuse power, rises 1 s after a hit, and takes the power with it when it dies.
#include <vector>

#include "platform/core/Ref.h"
#include "zombies/Enemy.h"

namespace gh {
class Animator;
class NavMeshAgent;
}  // namespace gh

class EnemyZombie : public Enemy {
    GH_COMPONENT(EnemyZombie)
public:
    gh::Ref<gh::NavMeshAgent> agent;
    gh::Ref<gh::Animator> ZombieAnim;
    bool isfollowpath = false;  // scene data: set, the zombie stands where it is
    gh::Ref<gh::GameObject> Player;
    std::vector<gh::Ref<gh::GameObject>> targetpoints;
    gh::Ref<gh::GameObject> health;

    void reflect(gh::Reflect& r) override;
    void start() override;
    void update() override;

    void HealthReduce() override;
    void Rebirth();
    void EnemyDead();
    gh::Sequence navigation();
    gh::Sequence checkAttack();

private:
    // A deform zombie's blow also dents the truck's body.
    void attackTruck() override;
};
