/*
 * Drives a zombie that chases and strikes the truck. start() fills the agent, animator and target
 * points, then launches two sequences that run beside update(): one renews the chase every second,
 * the other attacks every 0.1 s. A hit arrives through HealthReduce(), which puts the zombie down
 * and schedules Rebirth() while health remains. update() asks killCheck() and passes a death on to
 * EnemyDead(), which settles the reward, the kill count and the removal.
 */
#include "zombies/EnemyZombie.h"

#include <glm/vec3.hpp>

#include "common/TruckStatus.h"
#include "common/VehicleController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/nav/NavMeshAgent.h"
#include "zombies/ZombieAnim.h"

namespace {
constexpr float AttackPeriod = 0.1f;
constexpr float ChasePeriod = 1.0f;
constexpr float RiseAfter = 1.0f;
constexpr float SpeedAfterRising = 2.0f;
constexpr int KillReward = 500;
constexpr int ReplayReward = 50;
// A deform zombie's blow lands this high above its feet.
const glm::vec3 DentAbove{0.0f, 2.0f, 0.0f};
}  // namespace

void EnemyZombie::reflect(gh::Reflect& r) {
    Enemy::reflect(r);
    r.field("agent", agent);
    r.field("ZombieAnim", ZombieAnim);
    r.field("isfollowpath", isfollowpath);
    r.field("Player", Player);
    r.field("targetpoints", targetpoints);
    r.field("health", health);
    r.op("Rebirth", &EnemyZombie::Rebirth);
    r.op("EnemyDead", &EnemyZombie::EnemyDead);
}

void EnemyZombie::start() {
    // The lookups come before the sequences because checkAttack() passes the animator on as soon
    // as it is called.
    agent = getComponent<gh::NavMeshAgent>();
    ZombieAnim = getComponent<gh::Animator>();
    findTargetPoints(targetpoints, Player);
    startSequence(checkAttack());
    startSequence(navigation());
    applyDifficulty();
}

void EnemyZombie::update() {
    if (killCheck()) EnemyDead();
    // Without a route it chases, which its walk shows.
    if (ZombieAnim) ZombieAnim->setChasing(!isfollowpath);
}

gh::Sequence EnemyZombie::navigation() {
    while (chaseStep(isfollowpath, targetpoints, Player, agent.get())) co_await gh::wait(ChasePeriod);
}

// Down or not, a zombie against the truck shows its attack.
gh::Sequence EnemyZombie::checkAttack() { return attackSteps(ZombieAnim, AttackPeriod, true); }

void EnemyZombie::attackTruck() {
    Enemy::attackTruck();
    // The base attack has run for every kind by now; only a deform zombie goes on to the dent.
    if (Ztype != ZombieType::DeformZ) return;
    if (VehicleController* truck = VehicleController::active.get())
        truck->DeformtEST(transform().position() + DentAbove, transform());
}

void EnemyZombie::HealthReduce() {
    engine().log().info("collision");
    putDown(agent.get(), ZombieAnim.get());
    // The fall above happens at any speed, but damage needs health left and a speed strictly above
    // HitAboveKmh.
    if (healthValue > 0.0f && truckSpeed() > HitAboveKmh) {
        const TruckStatus* truck = TruckStatus::instance;
        takeHit(truck && truck->isUpgraded ? 1 : 0, health);
    }
    // No coma: every hit fast enough deals damage, and each surviving one schedules a rise.
    if (healthValue > 0.0f) invoke(&EnemyZombie::Rebirth, RiseAfter);
}

void EnemyZombie::Rebirth() {
    if (agent) agent->speed = SpeedAfterRising;
    // The leading :: picks the global struct of animation values, not the member of the same name.
    setAnim(ZombieAnim.get(), ::ZombieAnim::Moving);
}

void EnemyZombie::EnemyDead() {
    isdead = true;
    putDown(agent.get(), ZombieAnim.get());
    // The diffuse power ends with this death, whichever kind of zombie it was.
    if (TruckStatus* truck = TruckStatus::instance) truck->isDiffuseEnable = false;
    payReward(KillReward, ReplayReward);
    countKill();
    removeLater();
}
