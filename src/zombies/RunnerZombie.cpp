/*
 * Keeps a zombie wandering its route every frame, with no chase and no attack sequence.
 * HealthReduce() knocks it down, may take health, and schedules Rebirth(), which switches it from
 * walking to running. update() checks for death first and lets EnemyDead() pay out and schedule
 * the removal.
 */
#include "zombies/RunnerZombie.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/nav/NavMeshAgent.h"
#include "zombies/ZombieAnim.h"

namespace {
constexpr float RiseAfter = 2.0f;
constexpr float RunningSpeed = 6.0f;
constexpr int KillReward = 500;
constexpr int ReplayReward = 100;
}  // namespace

void RunnerZombie::reflect(gh::Reflect& r) {
    Enemy::reflect(r);
    r.field("refPoints", refPoints);
    r.field("agent", agent);
    r.field("PZombieAnim", PZombieAnim);
    r.field("health", health);
    r.op("Rebirth", &RunnerZombie::Rebirth);
    r.op("EnemyDead", &RunnerZombie::EnemyDead);
}

void RunnerZombie::start() {
    if (refPoints.empty()) refPoints = pointsOf(nearestLevelRoute());
    agent = getComponent<gh::NavMeshAgent>();
    PZombieAnim = getComponent<gh::Animator>();
    applyDifficulty();
}

void RunnerZombie::update() {
    if (killCheck()) EnemyDead();
    wanderRoute(agent.get(), refPoints);
}

void RunnerZombie::HealthReduce() {
    engine().log().info("collision");
    putDown(agent.get(), PZombieAnim.get());
    // The truck number alone, upgraded or not.
    if (healthValue > 0.0f && truckSpeed() > HitAboveKmh) takeHit(0, health);
    // Tested again after takeHit(), so a hit that uses up the health schedules no rise, while a
    // slow bump that did no damage still does.
    if (healthValue > 0.0f) invoke(&RunnerZombie::Rebirth, RiseAfter);
}

void RunnerZombie::Rebirth() {
    setAnim(PZombieAnim.get(), ZombieAnim::Running);
    // The speed goes up only if the animator reads back as Running, which keeps the agent's pace
    // tied to the animation shown.
    if (anim(PZombieAnim.get()) == ZombieAnim::Running && agent) agent->speed = RunningSpeed;
}

void RunnerZombie::EnemyDead() {
    isdead = true;
    putDown(agent.get(), PZombieAnim.get());
    engine().log().info("dead annim played");
    payReward(KillReward, ReplayReward);
    countKill();
    removeLater();
}
