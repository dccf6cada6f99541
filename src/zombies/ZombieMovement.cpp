/*
 * Switches a zombie between wandering a route and chasing the truck, with isfollowpath as the
 * shared switch. update() wanders while it is set, followOrChase() changes it by distance, and the
 * navigation() sequence passes it to chaseStep() once a second. A hit goes through HealthReduce(),
 * which turns off the zombie's own collider and marks it as in a coma; Rebirth() undoes both 3 s
 * later. Death is noticed in update() and settled in EnemyDead().
 */
#include "zombies/ZombieMovement.h"

#include <glm/geometric.hpp>

#include "common/TruckStatus.h"
#include "level/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "zombies/ZombieAnim.h"

namespace {
constexpr float LeaveRouteWithin = 10.0f;   // a target point nearer than this is chased
constexpr float RejoinRouteBeyond = 20.0f;  // one farther than this sends the zombie back
constexpr float AttackPeriod = 0.5f;
constexpr float ChasePeriod = 1.0f;
constexpr float RiseAfter = 3.0f;
constexpr float SpeedAfterRising = 2.0f;
constexpr int KillReward = 200;
constexpr int ReplayReward = 50;
}  // namespace

void ZombieMovement::reflect(gh::Reflect& r) {
    Enemy::reflect(r);
    r.field("refPoints", refPoints);
    r.field("agent", agent);
    r.field("PZombieAnim", PZombieAnim);
    r.field("isfollowpath", isfollowpath);
    r.field("Player", Player);
    r.field("targetpoints", targetpoints);
    r.field("health", health);
    r.field("pathparent", pathparent);
    r.field("isinComa", isinComa);
    r.op("Rebirth", &ZombieMovement::Rebirth);
    r.op("EnemyDead", &ZombieMovement::EnemyDead);
}

void ZombieMovement::start() {
    // A route parent set in scene data is kept, but refPoints is always refilled from whichever
    // parent results.
    if (!pathparent) pathparent = nearestLevelRoute();
    refPoints = pointsOf(pathparent.get());
    isfollowpath = true;
    agent = getComponent<gh::NavMeshAgent>();
    PZombieAnim = getComponent<gh::Animator>();
    findTargetPoints(targetpoints, Player);
    startSequence(checkAttack());
    startSequence(navigation());
    applyDifficulty();
}

void ZombieMovement::update() {
    if (killCheck()) EnemyDead();
    // This uses the mode left by the previous frame; a change made by followOrChase() below
    // reaches the wandering one frame later, but the animation at once.
    if (isfollowpath) wanderRoute(agent.get(), refPoints);
    followOrChase();
    // Off its route it chases, which its walk shows.
    if (PZombieAnim) PZombieAnim->setChasing(!isfollowpath);
}

// The gap between the two distances stops the zombie from flipping back and forth at a single
// border. At 15 units a wandering zombie keeps wandering and a chasing one keeps chasing; only
// below 10 or above 20 does the mode change.
void ZombieMovement::followOrChase() {
    if (!Player) return;
    const float d = glm::distance(transform().position(), Player->transform().position());
    if (d < LeaveRouteWithin) isfollowpath = false;
    else if (d > RejoinRouteBeyond && !isfollowpath) isfollowpath = true;
}

// The sequence ends for good once chaseStep() returns false; until then it also keeps running
// while the zombie follows its route.
gh::Sequence ZombieMovement::navigation() {
    while (chaseStep(isfollowpath, targetpoints, Player, agent.get())) co_await gh::wait(ChasePeriod);
}

gh::Sequence ZombieMovement::checkAttack() { return attackSteps(PZombieAnim, AttackPeriod, false); }

void ZombieMovement::attackTruck() {
    engine().log().info("NormalCollided");
    Enemy::attackTruck();
}

void ZombieMovement::HealthReduce() {
    engine().log().info("collision");
    putDown(agent.get(), PZombieAnim.get());
    setOwnCollider(false);
    // The coma flag limits damage to one hit per fall: a second hit before Rebirth() puts the
    // zombie down again but skips takeHit().
    if (healthValue > 0.0f && truckSpeed() > HitAboveKmh && !isinComa) {
        isinComa = true;
        const TruckStatus* truck = TruckStatus::instance;
        const bool upgraded = truck && truck->isUpgraded;
        // An upgrade alone is not enough here: the game manager must exist and have its power
        // enabled too, otherwise takeHit() gets 0.
        const bool boosted = upgraded && GameManager::instance && GameManager::instance->isPowerEnable;
        if (healthValue > float(truckNumber()) && !upgraded) engine().log().info("health reducing");
        takeHit(boosted ? 1 : 0, health);
    }
    // A zombie whose health has run out gets no rise scheduled here, so this call does not bring
    // its collider back.
    if (healthValue > 0.0f) invoke(&ZombieMovement::Rebirth, RiseAfter);
}

void ZombieMovement::Rebirth() {
    setOwnCollider(true);
    isinComa = false;
    setAnim(PZombieAnim.get(), ZombieAnim::Moving);
    if (agent) agent->speed = SpeedAfterRising;
    Attcking = false;
}

void ZombieMovement::EnemyDead() {
    isdead = true;
    countKill();
    payReward(KillReward, ReplayReward);
    putDown(agent.get(), PZombieAnim.get());
    engine().log().info("dead annim played");
    removeLater();
}

// The collider on the zombie's own object, when its scene data give it one.
void ZombieMovement::setOwnCollider(bool on) {
    gh::Collider* own = getComponent<gh::Collider>();
    if (!own) return;
    own->setEnabled(on);
    if (!on) engine().log().info("collider", own->enabled());
}
