#pragma once
// The common walking zombie: wanders its route, chases a target point that comes close, attacks a
// truck standing against it, falls when hit and rises 3 s later, and dies when its health is gone.
#include <vector>

#include "platform/core/Ref.h"
#include "zombies/Enemy.h"

namespace gh {
class Animator;
class Collider;
class NavMeshAgent;
}  // namespace gh

class ZombieMovement : public Enemy {
    GH_COMPONENT(ZombieMovement)
public:
    std::vector<gh::Ref<gh::GameObject>> refPoints;
    gh::Ref<gh::NavMeshAgent> agent;
    gh::Ref<gh::Animator> PZombieAnim;
    bool isfollowpath = false;
    gh::Ref<gh::GameObject> Player;
    std::vector<gh::Ref<gh::GameObject>> targetpoints;
    gh::Ref<gh::GameObject> health;
    gh::Ref<gh::GameObject> pathparent;
    bool isinComa = false;

    void reflect(gh::Reflect& r) override;
    void start() override;
    void update() override;

    void HealthReduce() override;
    void Rebirth();
    void EnemyDead();
    gh::Sequence navigation();
    gh::Sequence checkAttack();

private:
    void attackTruck() override;
    void followOrChase();
    void setOwnCollider(bool on);
};
