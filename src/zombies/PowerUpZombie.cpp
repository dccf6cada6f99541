/*
 * Walks a carrier along its route each frame and, once powerUpCollectd is set or collectPower() is
 * called, puts it down and schedules its removal. start() has to supply the route and agent that
 * update() hands to wanderRoute().
 */
#include "zombies/PowerUpZombie.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/nav/NavMeshAgent.h"

void PowerUpZombie::reflect(gh::Reflect& r) {
    Enemy::reflect(r);
    r.field("refPoints", refPoints);
    r.field("agent", agent);
    r.field("PZombieAnim", PZombieAnim);
    r.field("isfollowpath", isfollowpath);
    r.field("powerUpCollectd", powerUpCollectd);
}

void PowerUpZombie::start() {
    // Points set beforehand win; the nearest level route is only the fallback.
    if (refPoints.empty()) refPoints = pointsOf(nearestLevelRoute());
    isfollowpath = true;
    agent = getComponent<gh::NavMeshAgent>();
    PZombieAnim = getComponent<gh::Animator>();
}

void PowerUpZombie::update() {
    if (powerUpCollectd) {
        engine().log().info("playerDied");
        collectPower();
    }
    if (isfollowpath) wanderRoute(agent.get(), refPoints);
}

void PowerUpZombie::collectPower() {
    putDown(agent.get(), PZombieAnim.get());
    removeLater();
}
